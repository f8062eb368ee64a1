/*
 * Builds the opening screen in code: a save-data object, a camera with a plain background, a
 * canvas with the title and a progress bar, and the loader. Register only hands over the build
 * callback; the objects appear when Build runs. The bar and the percentage text are made before
 * the loader, because it is given pointers to both.
 */
#include "content/loading/StartScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/loading/LoadingManager.h"
#include "services/save/DataGame.h"

namespace StartScene {

void Build() {
    GameObject::Create("DataGame")->AddComponent<DataGame>();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>()->backgroundColor = Colors::Hex(0x2b3a67);

    GameObject* canvas = UiFactory::CreateCanvas("LoadingCanvas", Vector2{1080.0f, 1920.0f}, 0.5f, 0);
    Transform* c = canvas->GetTransform();
    Image* sky = UiFactory::CreateImage(c, "Sky", SpriteId::White, UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}},
                                        Vector4{0.17f, 0.23f, 0.40f, 1.0f});
    sky->raycastTarget = false;
    // Lets the sprite fill the whole canvas whatever the screen's shape.
    sky->preserveAspect = false;
    // The emblem: a dark opening with a blue rim, the game's hole.
    UiFactory::CreateImage(c, "Rim", SpriteId::Circle, UiPlace{AnchorPreset::Center, {0, 260}, {520, 520}},
                           Vector4{0.25f, 0.50f, 0.91f, 1.0f});
    // Added after the rim so that it is drawn over it; 440 inside 520 leaves a ring 40 wide.
    UiFactory::CreateImage(c, "Opening", SpriteId::Circle, UiPlace{AnchorPreset::Center, {0, 260}, {440, 440}},
                           Vector4{0.04f, 0.05f, 0.09f, 1.0f});
    UiFactory::CreateText(c, "Title", "SINKHOLE", 150, UiPlace{AnchorPreset::Center, {0, -160}, {1000, 200}},
                          Vector4{1.0f, 0.84f, 0.25f, 1.0f}, TextAnchor::MiddleCenter, true);
    Slider* bar = UiFactory::CreateSlider(c, "LoadingBar", UiPlace{AnchorPreset::Bottom, {0, 330}, {760, 56}},
                                          Vector4{0.08f, 0.10f, 0.18f, 1.0f}, Vector4{0.33f, 0.80f, 0.42f, 1.0f});
    // The bar only shows progress; the player must not be able to drag it.
    bar->interactable = false;
    Text* fill = UiFactory::CreateText(c, "FillText", "0%", 60, UiPlace{AnchorPreset::Bottom, {0, 420}, {600, 90}});

    auto* loader = GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
    loader->_timeLoad = FILL_SECONDS;
    loader->_slider = bar;
    loader->_fillText = fill;
}

void Register() {
    SceneManager::RegisterBuildScene(BUILD_INDEX, NAME, [] { Build(); });
}

} // namespace StartScene
