// The sound settings dialog on the home screen, drawn by the real renderer offscreen with the UI
// overlay. The picture lands in the build folder (settings_dialog.png).
#include "content/home/HomeScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/PngFile.h"
#include "engine/ui/Button.h"
#include "screens/settings/SettingManager.h"
#include "services/audio/MusicsManager.h"
#include "support/Harness.h"
#include "support/ImageDiff.h"
#include "support/ShotWindow.h"

#include <gtest/gtest.h>

TEST(SettingsShot, TheHomeScreensSoundButtonOpensTheDialog) {
    ShotWindow shot; // before the harness: it outlives the engine that draws into it
    auto h = std::make_unique<Harness>();
    if (!shot.Open(h->engine, 360, 640))
        GTEST_SKIP() << "no window or no GL context";
    HomeScene::Build();
    h->Step(2);
    Texture2D closed = shot.Capture();
    ASSERT_NE(MusicsManager::instance.Get(), nullptr);
    ASSERT_EQ(MusicsManager::instance->Musics.size(), 2u);
    ASSERT_TRUE(MusicsManager::instance->Musics[0]->IsPlaying()) << "the home screen starts its music";
    GameObject::Find("BtnSetting")->GetComponent<Button>()->onClick.Invoke();
    Texture2D open = shot.Capture();
    EXPECT_TRUE(WritePng(open, "settings_dialog.png"));
    auto* settings = FindObjectOfType<SettingManager>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->btnMusicOff->GetGameObject()->IsActiveInHierarchy());
    EXPECT_GT(MeanDifference(closed, open), 10.0f) << "the dialog covers the screen";
    h.reset();
}
