#include "play/DrawnAutoplay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "play/Autopilot.h"
#include "play/HomeAutopilot.h"
#include "screens/ads/AdOverlay.h"
#include "services/types/SceneIndex.h"

namespace {
// The drawn game shows the local ad network's cards, which a player closes by hand: the autopilot
// presses their close buttons once they take a press (a rewarded video after its countdown).
class AdCloser : public Component {
public:
    void Update() override {
        wait -= Time::unscaledDeltaTime;
        if (wait > 0.0f)
            return;
        if (!overlay)
            overlay = FindObjectOfType<AdOverlay>(true);
        if (!overlay)
            return;
        for (Button* close : {overlay->appOpenClose.Get(), overlay->cardClose.Get()})
            if (close && close->GetGameObject()->IsActiveInHierarchy() && close->IsInteractable()) {
                close->onClick.Invoke();
                wait = HomeAutopilot::PAUSE_SECONDS;
                return;
            }
    }

private:
    Ref<AdOverlay> overlay;
    float wait = HomeAutopilot::PAUSE_SECONDS;
};
} // namespace

int StartDrawnAutoplay(std::optional<GameMode> mode, bool takeBonus) {
    GameObject* closer = GameObject::Create("AdCloser");
    closer->AddComponent<AdCloser>();
    DontDestroyOnLoad(closer);
    return SceneManager::AddSceneLoaded([mode, takeBonus](const Scene& scene, LoadSceneMode) {
        // The autopilots belong to the scene they were made in, so each visit gets fresh ones.
        if (scene.buildIndex == static_cast<int>(SceneIndex::Gameplay))
            GameObject::Create("HomeAutopilot")->AddComponent<HomeAutopilot>()->mode = mode;
        else if (scene.buildIndex >= static_cast<int>(SceneIndex::City))
            GameObject::Create("Autopilot")->AddComponent<Autopilot>()->resultChoice.takeBonus = takeBonus;
    });
}
