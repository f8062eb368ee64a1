#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

class AsyncOperation;
class Button;
class Component;
class GameObject;
class Slider;
class Text;

// Leaving the match: the home and replay buttons (Home asks first, through the pause dialog), and the scene load behind
// the loading panel with its progress bar and text.
class HudSceneLoading {
public:
    Ref<Button> btnReturn;
    Ref<Button> btnReplay;
    Ref<GameObject> loading;
    Ref<Slider> loadingBar;
    Ref<Text> progressText;

    // Loads the scene behind the loading panel, on `host`'s routines.
    void LoadScene(int sceneId, Component& host);
    // Brings the loading panel to the front again.
    void Raise();

private:
    Routine loadScene(int sceneId);
    std::shared_ptr<AsyncOperation> loadOperation;
};
