/*
 * Clicks through the real settings dialog and checks that its music and sound switches reach the
 * saved values, the audio objects and the buttons on show. Each test sets up a harness, then the
 * audio rig, then the dialog, and opens the dialog through its opener button as a player would.
 * The restart test repeats this over a file, so that the second round knows only what the first
 * one saved.
 */
#include "content/settings/SettingsDialog.h"
#include "AudioFixture.h"
#include "content/sounds/GameAudio.h"
#include "engine/core/BuildInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/settings/PlaySoundOnClick.h"
#include "screens/settings/SettingManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
// Looks at the whole hierarchy, so a button inside a closed dialog does not count as shown.
bool Shown(const Ref<Button>& b) {
    return b && b->GetGameObject()->IsActiveInHierarchy();
}

struct Dialog {
    Button* opener = nullptr;
    SettingManager* settings = nullptr;
    Dialog() {
        // The scope ends with the constructor, so building is over before a test clicks anything.
        BuildScope scope;
        Transform* canvas = UiFactory::CreateCanvas("Canvas")->GetTransform();
        opener = UiFactory::CreateButton(canvas, "Open", "Settings", UiPlace{}, Vector4{1.0f});
        settings = BuildSettingsDialog(canvas, opener);
    }
};
} // namespace

TEST(SettingsDialog, OpeningShowsOnlyTheButtonsThatChangeSomething) {
    Harness h;
    AudioRig rig;
    Dialog d;
    // Written after the rig and the dialog exist, so opening the dialog has to read the saved
    // value afresh, for its buttons and for the manager's soundOn.
    h.prefs.SetInt("SOUND", 0);
    d.opener->onClick.Invoke();
    SettingManager* s = d.settings;
    EXPECT_TRUE(s->GetGameObject()->IsActiveInHierarchy());
    EXPECT_TRUE(Shown(s->btnMusicOff)) << "music is on: the button that turns it off shows";
    EXPECT_FALSE(Shown(s->btnMusicOn));
    EXPECT_TRUE(Shown(s->btnSoundOn)) << "sound is off: the button that turns it on shows";
    EXPECT_FALSE(Shown(s->btnSoundOff));
    EXPECT_EQ(rig.manager->soundOn, 0.0f);

    s->btnMusicOff->onClick.Invoke();
    // The fallback 1 is the opposite of the expected 0, so a value that was never saved fails the
    // check.
    EXPECT_EQ(PlayerPrefs::GetInt("MUSIC", 1), 0);
    EXPECT_TRUE(rig.music->mute);
    EXPECT_TRUE(Shown(s->btnMusicOn));
    EXPECT_FALSE(Shown(s->btnMusicOff));
    s->btnSoundOn->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("SOUND", 0), 1);
    EXPECT_EQ(rig.manager->soundOn, 1.0f);

    Text* version = nullptr;
    for (Text* t : s->GetGameObject()->GetComponentsInChildren<Text>())
        if (t->GetGameObject()->name == "Version")
            version = t;
    ASSERT_NE(version, nullptr) << "the dialog names the build a player runs";
    EXPECT_EQ(version->text, "Version " + std::string(GameVersion()));
    EXPECT_TRUE(version->GetGameObject()->IsActiveInHierarchy());

    s->CloseSetting();
    EXPECT_FALSE(s->GetGameObject()->IsActiveInHierarchy());
}

TEST(SettingsDialog, EveryButtonClicksThroughThePool) {
    Harness h;
    AudioRig rig;
    Dialog d;
    // Starts at the dialog's parent, because the opener sits beside the dialog and would be missed
    // from the dialog itself.
    GameAudio::AddClickSounds(d.settings->GetTransform()->GetParent()->GetGameObject());
    auto* click = d.opener->GetComponent<PlaySoundOnClick>();
    ASSERT_NE(click, nullptr);
    ASSERT_NE(click->sound, nullptr);
    d.opener->onClick.Invoke();
    // Stops the test if no pool source plays the clip, since the next line uses that source.
    ASSERT_NE(rig.PlayingOnPool(click->sound), nullptr);
    EXPECT_FLOAT_EQ(rig.PlayingOnPool(click->sound)->GetOutputVolume(), 0.8f);
    for (const Ref<Button>& b :
         {d.settings->btnMusicOn, d.settings->btnMusicOff, d.settings->btnSoundOn, d.settings->btnSoundOff})
        EXPECT_NE(b->GetComponent<PlaySoundOnClick>(), nullptr);
}

TEST(SettingsDialog, TheSwitchesSurviveARestart) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-audio-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::string path = (std::filesystem::path(pattern) / "prefs.db").string();
    {
        Harness h;
        // Opened before the rig is built, so the rig starts from the file's values.
        PlayerPrefs::Open(path);
        AudioRig rig;
        Dialog d;
        d.opener->onClick.Invoke();
        d.settings->btnMusicOff->onClick.Invoke();
        d.settings->btnSoundOff->onClick.Invoke();
    }
    {
        Harness h;
        PlayerPrefs::Open(path);
        AudioRig rig;
        // Checked before any dialog exists here, so the rig itself must have applied the saved
        // switches.
        EXPECT_EQ(rig.manager->soundOn, 0.0f);
        EXPECT_TRUE(rig.music->mute);
        Dialog d;
        d.opener->onClick.Invoke();
        EXPECT_TRUE(Shown(d.settings->btnMusicOn));
        EXPECT_TRUE(Shown(d.settings->btnSoundOn));
    }
    // Both scopes have ended by now, and a failed EXPECT does not end the test, so the directory
    // is removed either way.
    std::filesystem::remove_all(pattern);
}
