// Leaving the match: the scene load behind the loading panel, with its progress bar and text.
#include "screens/hud/HudSceneLoading.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "match/flow/GameManager.h"
#include "screens/hud/HudText.h"
#include "screens/hud/HudWidgets.h"
#include "services/types/SceneIndex.h"

#include <fmt/format.h>

using namespace HudWidgets;

void HudSceneLoading::LoadScene(int sceneId, Component& host) {
    host.StartCoroutine(loadScene(sceneId));
}

void HudSceneLoading::Raise() {
    if (GameObject* panel = loading.Get())
        panel->GetTransform()->SetAsLastSibling();
}

Routine HudSceneLoading::loadScene(int sceneId) {
    Debug::Log(fmt::format("LOAD SCENE {}", SceneIndexName(sceneId)));
    SetShown(loading, true);
    // The match stops before the load begins, so it does not play on behind the panel while the
    // frames below pass.
    if (GameManager* gm = GameManager::instance.Get())
        gm->isPlay = false;
    loadOperation = SceneManager::LoadSceneAsync(sceneId, LoadSceneMode::Single);
    if (loadOperation)
        loadOperation->allowSceneActivation = true;
    float elapsed = 0.0f;
    while (true) {
        // A load that never started counts as finished: the panel is hidden again and the routine
        // ends instead of waiting forever.
        if (!loadOperation || loadOperation->isDone) {
            SetShown(loading, false);
            Debug::LogDebug("Load inter");
            co_return;
        }
        // The bar runs on the physics step length, not the frame time.
        elapsed += Time::fixedDeltaTime;
        // The bar follows summed steps, not the load's real progress: at 1.55 it reads 50, and
        // from 3.1 on it stays at 100 until the load is done. A quicker load ends the routine
        // before the bar is full.
        float bar = 100.0f * Mathf::Clamp(elapsed / 3.1f, 0.0f, 1.0f);
        if (Slider* slider = loadingBar.Get())
            slider->SetValue(bar);
        SetText(progressText.Get(), ReturningText(bar));
        co_await NextFrame{};
    }
}
