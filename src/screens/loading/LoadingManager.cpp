/*
 * Starts loading the home scene with activation held back, then advances a bar by frame time until
 * both bar and load are ready. After one short hold it releases the scene and idles until the
 * operation reports done.
 */
#include "screens/loading/LoadingManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/loading/LoadingTimeline.h"
#include "services/audio/MusicsManager.h"

#include <algorithm>

void LoadingManager::Start() {
    StartCoroutine(open());
    if (_soundLoading)
        MusicsManager::Get()->PlayLoading(true);
}

Routine LoadingManager::open() {
    operation = SceneManager::LoadSceneAsync(HOME_SCENE, LoadSceneMode::Single);
    operation->allowSceneActivation = false;
    while (!operation->isDone) {
        if (operation->progress >= 0.9f && _fillValue >= 1.0f) {
            // The hold runs once; later passes just wait a frame for the switch.
            if (!operation->allowSceneActivation) {
                co_await WaitForSeconds{HOLD_SECONDS};
                operation->allowSceneActivation = true;
                co_await NextFrame{};
            } else {
                co_await NextFrame{};
            }
            continue;
        }
        // With 2 seconds to fill, a 0.02 s frame adds 0.01. The lower bound keeps a zero _timeLoad
        // from dividing by zero.
        _fillValue = std::min(_fillValue + Time::deltaTime / std::max(_timeLoad, 1e-3f), 1.0f);
        if (Text* text = _fillText.Get())
            text->text = LoadingTimeline::FillText(_fillValue);
        if (Slider* slider = _slider.Get())
            slider->SetValue(_fillValue);
        co_await NextFrame{};
    }
}
