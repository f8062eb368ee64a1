// Back (Esc, a phone's back button) in a match: it closes the topmost panel, declines an offer as
// its "No, thanks" would, and in play opens the pause dialog, which holds the match still.
#include "HudFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "screens/hud/MatchBackKey.h"
#include "world/state/MatchContext.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
void Esc(Harness& h) {
    Input::Queue(InputEvent::Key(KeyCode::Escape, true));
    h.Step(1);
    Input::Queue(InputEvent::Key(KeyCode::Escape, false));
    h.Step(1);
}
bool Shown(const Ref<GameObject>& go) {
    return go && go->IsActiveSelf();
}
} // namespace

TEST(HudBack, EscPausesTheMatchAndClosesEachDialogInTurn) {
    MatchFixture m;
    InputSystem::Install(m.h.engine);
    m.Build(GameMode::Battle);
    MatchBackKey* back = m.canvas->GetComponent<MatchBackKey>();
    ASSERT_NE(back, nullptr);
    m.Continue(GameManager::BATTLE_TIME);

    // In play: the pause dialog, and nothing moves; a second Esc resumes where it was.
    Esc(m.h);
    ASSERT_TRUE(back->IsPauseOpen());
    EXPECT_TRUE(m.gm->IsPaused());
    EXPECT_EQ(Time::timeScale, 0.0f);
    int clock = MatchContext::Current().clockSeconds;
    m.h.Step(150); // three seconds of frames
    EXPECT_EQ(MatchContext::Current().clockSeconds, clock) << "the clock stands still";
    Esc(m.h);
    EXPECT_FALSE(back->IsPauseOpen());
    EXPECT_FALSE(m.gm->IsPaused());
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(MatchContext::Current().clockSeconds, clock);
    EXPECT_GT(m.TicksWithin(2.5f), 0) << "and runs on";

    // The Home button asks first: the same dialog; its Resume closes it.
    m.canvas->sceneLoading.btnReturn->onClick.Invoke();
    EXPECT_TRUE(back->IsPauseOpen());
    back->btnResume->onClick.Invoke();
    EXPECT_FALSE(back->IsPauseOpen());
    EXPECT_FALSE(m.gm->IsPaused());

    // Dialogs over one another: the topmost goes first. Half time is declined, as "No, thanks".
    m.canvas->OpenHalfTime(true);
    m.canvas->OpenNoInternet(true);
    Esc(m.h);
    EXPECT_FALSE(Shown(m.canvas->dialogs.panelNoInternet));
    EXPECT_TRUE(Shown(m.canvas->dialogs.dialogHalfTime));
    EXPECT_FALSE(back->IsPauseOpen());
    Esc(m.h);
    EXPECT_FALSE(Shown(m.canvas->dialogs.dialogHalfTime));
    EXPECT_TRUE(m.gm->isHalfTime) << "the second half starts";
    EXPECT_TRUE(m.gm->startTimeCountIE.IsRunning());
    EXPECT_FALSE(back->IsPauseOpen());

    // A window that loses focus pauses the match and waits for the player.
    back->OnApplicationFocus(false);
    EXPECT_TRUE(back->IsPauseOpen());
    EXPECT_TRUE(m.gm->IsPaused());
    back->OnApplicationFocus(true);
    EXPECT_TRUE(back->IsPauseOpen()) << "it waits for the player";
    EXPECT_TRUE(BackKey::Press()) << "the one call a pad or a browser makes";
    EXPECT_FALSE(m.gm->IsPaused());

    // The time-out offer is declined into the result; on the result back does nothing.
    m.canvas->OpenTimeOut(true);
    Esc(m.h);
    EXPECT_FALSE(Shown(m.canvas->dialogs.dialogTimeOut));
    EXPECT_TRUE(Shown(m.canvas->dialogs.winGameBattleController->dialogBattleWin));
    Esc(m.h);
    EXPECT_FALSE(back->IsPauseOpen());
    EXPECT_TRUE(Shown(m.canvas->dialogs.winGameBattleController->dialogBattleWin));
    Input::Reset();
}

// The final fight holds the game frozen for the first press; a pause over it keeps it so after.
TEST(HudBack, APauseKeepsTheMatchsOwnTimeScale) {
    MatchFixture m;
    m.Build(GameMode::Single);
    MatchBackKey* back = m.canvas->GetComponent<MatchBackKey>();
    m.gm->SetTimeScale(0.0f);
    back->OpenPause(true);
    EXPECT_EQ(Time::timeScale, 0.0f);
    back->OpenPause(false);
    EXPECT_EQ(Time::timeScale, 0.0f) << "still waiting for the first press";
    m.gm->SetTimeScale(1.0f);
    back->OpenPause(true);
    m.gm->SetTimeScale(1.0f); // the match's own routines carry on setting it
    EXPECT_EQ(Time::timeScale, 0.0f) << "the pause holds";
    back->OpenPause(false);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// A gamepad's B is back: the button as SDL reports it pauses the match and closes the dialog, as Esc.
TEST(HudBack, APadsBButtonGoesBackAsEscDoes) {
    MatchFixture m;
    InputSystem::Install(m.h.engine);
    m.Build(GameMode::Battle);
    MatchBackKey* back = m.canvas->GetComponent<MatchBackKey>();
    ASSERT_NE(back, nullptr);
    m.Continue(GameManager::BATTLE_TIME);
    auto pressB = [&] {
        for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.cbutton.button = SDL_CONTROLLER_BUTTON_B;
            FeedSdlEvent(e, 720, 1280);
            m.h.Step(1);
        }
    };
    pressB();
    ASSERT_TRUE(back->IsPauseOpen());
    EXPECT_TRUE(m.gm->IsPaused());
    pressB();
    EXPECT_FALSE(back->IsPauseOpen());
    EXPECT_FALSE(m.gm->IsPaused());
    Input::Reset();
}
