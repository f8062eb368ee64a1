/*
 * Loads a scene in the background behind an overlay driven by a scripted clock. LoadScene refuses
 * without a network or while a load is running, then starts the loadScene routine, which holds
 * back the scene switch until `time` reaches the timeline's end. Bar, text and stalls all come
 * from `time`, not from the load's real progress.
 */
#include "screens/loading/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/home/MainHome.h"
#include "screens/loading/LoadingTimeline.h"
#include "screens/upgrades/UpgradeManager.h"

void LoadingScene::Awake() {
    instance = this;
    randomPos = LoadingTimeline::STALLS;
}

void LoadingScene::OnDestroy() {
    // A newer instance may have taken the slot, and it must not be cleared by the old one.
    if (instance.Get() == this)
        instance.Reset();
}

void LoadingScene::LoadScene(int sceneId) {
    MainHome* home = MainHome::instance.Get();
    if (!(home ? home->Video() : RewardedVideo{}).NetworkReady())
        return;
    if (loadIE.IsRunning())
        return;
    loadIE = StartCoroutine(loadScene(sceneId));
}

Routine LoadingScene::loadScene(int sceneId) {
    operation = SceneManager::LoadSceneAsync(sceneId, LoadSceneMode::Single);
    if (MainHome* home = MainHome::instance.Get()) {
        home->OpenGameButtons(false);
        if (UpgradeManager* upgrades = home->upgradeManager.Get())
            upgrades->GetGameObject()->SetActive(false);
    }
    if (GameObject* screen = loadingScreen.Get())
        screen->SetActive(true);
    time = 0.0f;
    // Set before the first wait, so a quick load cannot switch scenes early.
    operation->allowSceneActivation = false;
    count = 0;
    while (true) {
        if (operation->isDone && time >= LoadingTimeline::END)
            co_return;
        // Timeline seconds are physics steps, not frame time.
        time += Time::fixedDeltaTime;
        if (time >= LoadingTimeline::END)
            operation->allowSceneActivation = true;
        float bar = LoadingTimeline::Bar(time);
        if (Slider* slider = loadingBar.Get())
            slider->SetValue(bar);
        if (Text* text = progressText.Get())
            text->text = LoadingTimeline::Text(bar);
        // The first stall, at 0.4 s, lies at bar 12.9. Counting it before the wait makes each
        // stall happen once, and `time` stands still meanwhile.
        if (count < static_cast<int>(randomPos.size()) &&
            bar > LoadingTimeline::Bar(randomPos[static_cast<size_t>(count)])) {
            count++;
            co_await WaitForSeconds{Random::Range(LoadingTimeline::STALL_MIN, LoadingTimeline::STALL_MAX)};
            co_await NextFrame{};
        } else {
            co_await NextFrame{};
        }
    }
}
