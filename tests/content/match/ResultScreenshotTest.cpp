// Offscreen screenshots of the result dialogs with their swinging needle, and of the HUD's coin
// counter counting a payout up, with the real renderer. The pictures land in the build folder
// (result_battle.png, result_single.png, hud_counters.png).
#include "MatchShotFixture.h"
#include "engine/anim/Animator.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/ui/Button.h"
#include "screens/hud/MatchBackKey.h"
#include "screens/results/WinGameBattleController.h"
#include "screens/results/WinGameSingleController.h"
#include "world/ambience/CharacterController.h"

namespace {

class ResultShot : public MatchShotFixture {
protected:
    static constexpr int W = 540, H = 960;

    // The same frame with and without the HUD.
    void Pair(Texture2D& with, Texture2D& without) {
        CanvasManager* hud = CanvasManager::instance.Get();
        float scale = Time::timeScale;
        Time::timeScale = 0.0f;
        with = Capture();
        hud->GetGameObject()->SetActive(false);
        without = Capture();
        hud->GetGameObject()->SetActive(true);
        Time::timeScale = scale;
    }

    // The town lives behind the dialog's dim: its walkers and traffic are held still, so that what
    // moves in the pictures is the dialog.
    static void HoldTheTownStill() {
        for (SplinePathFollower* mover : FindObjectsOfType<SplinePathFollower>())
            mover->SetEnabled(false);
        for (CharacterController* person : FindObjectsOfType<CharacterController>())
            if (Animator* limbs = person->anim.Get())
                limbs->SetEnabled(false);
    }

    // Shows the dialog twice, 0.2 s apart: the card covers the field, and the needle has moved.
    void CheckDialog(const char* file, float meterTop, float meterBottom) {
        HoldTheTownStill();
        h->RunFor(0.3f);
        Texture2D with, without;
        Pair(with, without);
        ASSERT_EQ(with.width, W);
        EXPECT_TRUE(WritePng(with, file));
        EXPECT_GT(Difference(with, without, 0.2f, 0.3f, 0.8f, 0.7f), 20.0f) << "the card stands over the field";
        h->RunFor(0.2f);
        Texture2D later = Capture();
        EXPECT_GT(Difference(with, later, 0.3f, meterTop, 0.7f, meterBottom), 0.5f) << "the needle swings";
        EXPECT_LT(Difference(with, later, 0.3f, 0.08f, 0.7f, 0.16f), 0.5f) << "the title holds still";
    }

    void CheckPause(const char* file, int width) {
        for (Autopilot* pilot : h->engine.FindObjectsOfType<Autopilot>())
            pilot->SetEnabled(false);
        ASSERT_TRUE(BackKey::Press());
        MatchBackKey* back = CanvasManager::instance->GetComponent<MatchBackKey>();
        ASSERT_TRUE(back->IsPauseOpen());
        h->RunFor(0.3f);
        Texture2D first = Capture();
        ASSERT_EQ(first.width, width);
        EXPECT_TRUE(WritePng(first, file));
        h->RunFor(1.0f);
        EXPECT_LT(Difference(first, Capture(), 0.0f, 0.0f, 1.0f, 1.0f), 0.5f) << "nothing moves under the pause";
    }
};

} // namespace

TEST_F(ResultShot, BattleResultWithTheNeedle) {
    if (!Play(GameMode::Battle, 14.0f, true, W, H))
        GTEST_SKIP() << "no GL context";
    // The autopilot has played; the dialog is left to the test.
    for (Autopilot* pilot : h->engine.FindObjectsOfType<Autopilot>())
        pilot->SetEnabled(false);
    GameManager::instance->EndMatch();
    WinGameBattleController* battle = CanvasManager::instance->dialogs.winGameBattleController.Get();
    ASSERT_TRUE(battle->dialogBattleWin->IsActiveSelf());
    CheckDialog("result_battle.png", 0.55f, 0.74f);
}

TEST_F(ResultShot, SingleResultWithTheNeedle) {
    if (!Play(GameMode::Single, 8.0f, false, W, H))
        GTEST_SKIP() << "no GL context";
    h->prefs.SetInt("ROBOT_LEVEL", 3);
    GameManager::instance->EndRobotFight(200.0f, 800.0f);
    WinGameSingleController* single = CanvasManager::instance->dialogs.winGameSingleController.Get();
    ASSERT_TRUE(single->dialogSingleWin->IsActiveSelf());
    EXPECT_EQ(single->textDamage->text, "75%");
    CheckDialog("result_single.png", 0.41f, 0.62f);
}

// The plain reward taken: the coin counter shows over the dialog, its number partway up, icons in
// the air on their way to it.
TEST_F(ResultShot, TheHudCounterCountsThePayoutUp) {
    if (!Play(GameMode::Battle, 8.0f, false, W, H))
        GTEST_SKIP() << "no GL context";
    h->prefs.SetInt("COIN", 1200);
    GameManager::instance->EndMatch();
    CanvasManager* hud = CanvasManager::instance.Get();
    hud->dialogs.winGameBattleController->btnNoThanks->onClick.Invoke();
    h->RunFor(0.7f);
    ASSERT_TRUE(hud->currency.coin->IsActiveSelf());
    int shown = std::stoi(hud->currency.textCoin->text);
    EXPECT_GT(shown, 1200);
    EXPECT_LT(shown, h->prefs.GetInt("COIN")) << "partway up";
    Texture2D with, without;
    Pair(with, without);
    EXPECT_TRUE(WritePng(with, "hud_counters.png"));
    EXPECT_GT(Difference(with, without, 0.70f, 0.01f, 0.98f, 0.05f), 20.0f) << "the coin counter at the top right";
}

// Esc in play: the pause dialog over the frozen town, upright and on its side (pause.png,
// pause_landscape.png); the match stands still behind it.
TEST_F(ResultShot, ThePauseDialogHoldsTheMatchStill) {
    if (!Play(GameMode::Battle, 6.0f, true, W, H))
        GTEST_SKIP() << "no GL context";
    CheckPause("pause.png", W);
}

TEST_F(ResultShot, ThePauseDialogOnItsSide) {
    if (!Play(GameMode::Battle, 6.0f, true, H, W))
        GTEST_SKIP() << "no GL context";
    CheckPause("pause_landscape.png", H);
}
