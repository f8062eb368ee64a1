// The sound settings dialog on the home screen, drawn by the real renderer offscreen with the UI
// overlay. The picture lands in the build folder (settings_dialog.png).
#include "content/home/HomeScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEventPump.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "screens/settings/SettingManager.h"
#include "services/audio/MusicsManager.h"
#include "support/Harness.h"
#include "support/ImageDiff.h"

#include <gtest/gtest.h>

TEST(SettingsShot, TheHomeScreensSoundButtonOpensTheDialog) {
    // Declared before the harness so that it is destroyed last, also when one of the skips below
    // leaves the test early.
    Window window;
    Window::Options options;
    options.width = 360;
    options.height = 640;
    options.hidden = true;
    options.resizable = false;
    auto h = std::make_unique<Harness>();
    if (!window.Open(options))
        GTEST_SKIP() << "no window";
    Screen::width = 360;
    Screen::height = 640;
    h->engine.AddSystem<WindowEventPump>(&window);
    RenderSystem* renderer = h->engine.AddSystem<RenderSystem>(&window);
    renderer->present = false;
    if (!renderer->IsReady())
        GTEST_SKIP() << "no GL context";
    // The UI reaches the picture through this overlay; without it neither capture would contain
    // the dialog.
    renderer->AddOverlaySource(UiSystem::Install(h->engine));
    HomeScene::Build();
    // The scene needs a few frames to start before its music and buttons are used.
    h->Step(2);
    // Each call draws one new frame and copies it, so a click made just before it is already
    // visible in the result.
    auto capture = [&] {
        renderer->RequestCapture();
        h->Step(1);
        const Texture2D* image = renderer->GetCapture();
        return image ? *image : Texture2D{};
    };
    Texture2D closed = capture();
    ASSERT_NE(MusicsManager::instance.Get(), nullptr);
    // Stops the test before the indexing below could run past the end of the list.
    ASSERT_EQ(MusicsManager::instance->Musics.size(), 2u);
    ASSERT_TRUE(MusicsManager::instance->Musics[0]->IsPlaying()) << "the home screen starts its music";
    GameObject::Find("BtnSetting")->GetComponent<Button>()->onClick.Invoke();
    Texture2D open = capture();
    EXPECT_TRUE(WritePng(open, "settings_dialog.png"));
    auto* settings = FindObjectOfType<SettingManager>();
    ASSERT_NE(settings, nullptr);
    // Being active in the hierarchy requires every parent to be active as well, so this fails if
    // the button exists inside a dialog that is still hidden.
    EXPECT_TRUE(settings->btnMusicOff->GetGameObject()->IsActiveInHierarchy());
    EXPECT_GT(MeanDifference(closed, open), 10.0f) << "the dialog covers the screen";
    // The renderer holds a pointer to the window, so the harness is destroyed first.
    h.reset();
    window.Close();
}
