/*
 * Drives the match canvas through its setters, dialog openers and button clicks, then checks the
 * label texts, active flags, match state and recorded requests that result. Each test builds its
 * own fixture and sets up the match before touching the canvas. Simulated time is advanced through
 * the harness with Step and RunFor, so a check placed straight after a click sees what the click
 * did by itself. Score lists given to BuildBoard start with the player, and entry i after that
 * belongs to Bot i. Ad requests, played music, the forced network state and the scene load time
 * are reached through static members, not through the fixture.
 */
#include "HudFixture.h"
#include "screens/hud/MatchBackKey.h"
#include "engine/core/Random.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Slider.h"
#include "screens/hud/HudText.h"
#include "services/ads/AdManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/audio/MusicsManager.h"

#include <gtest/gtest.h>

TEST(HudClock, SetTextTimeShowsMinutesAndTwoDigitSeconds) {
    MatchFixture m;
    m.Build(GameMode::Battle);
    struct Case {
        float time;
        const char* text;
    };
    // Fractions are cut off, not rounded: 59.9 stays at "0:59" and does not become "1:00". Seconds
    // are padded to two digits and minutes are not, so 65 gives "1:05" and 600 gives "10:00".
    for (Case c : {Case{65, "1:05"}, Case{59.9f, "0:59"}, Case{600, "10:00"}, Case{0, "0:00"}, Case{119, "1:59"}}) {
        m.canvas->SetTextTime(c.time);
        EXPECT_EQ(m.canvas->status.textTimeCount->text, c.text) << c.time;
    }
    // Robot time is cut toward zero, which only a negative value can tell apart from rounding
    // down: -2.7 gives "-2", where a floor would give "-3".
    m.canvas->SetRobotTime(-2.7f);
    EXPECT_EQ(m.canvas->status.robotTime->text, "-2");
    m.canvas->SetRobotTime(14.9f);
    EXPECT_EQ(m.canvas->status.robotTime->text, "14");
}

TEST(HudPoints, SetTextPointColoursByCarriedPoints) {
    MatchFixture m;
    m.Build(GameMode::Single);
    const Vector4 red{1, 0, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, green{0, 1, 0, 1};
    struct Case {
        int point;
        Vector4 color;
    };
    // The cases sit on both sides of each threshold: 50 is the last red value, 51 the first
    // yellow, 150 the last yellow and 151 the first green.
    for (Case c : {Case{0, red}, Case{50, red}, Case{51, yellow}, Case{150, yellow}, Case{151, green}}) {
        m.canvas->SetTextPoint(c.point, true);
        EXPECT_EQ(m.canvas->status.currentPointText->color, c.color) << c.point;
        EXPECT_EQ(m.canvas->status.currentPointText->text, std::to_string(c.point));
        EXPECT_TRUE(m.canvas->status.currentPointText->GetGameObject()->IsActiveSelf());
    }
    // Hiding the label still writes its text, so the hidden label holds the current number.
    m.canvas->SetTextPoint(10, false);
    EXPECT_FALSE(m.canvas->status.currentPointText->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(m.canvas->status.currentPointText->text, "10");
}

TEST(HudLeaderboard, ThePlayerBelowTheRowsTakesTheLastRow) {
    BoardFixture m;
    // Scores put the player 7th of 9.
    m.BuildBoard({4, 90, 80, 70, 60, 50, 40, 2, 1});
    m.gm->scoreChanged.Emit(m.holes[0]); // the match re-ranks and the board follows
    ASSERT_EQ(m.canvas->leaderboard.holeRanks.size(), 5u);
    // Six bots score more than the player's 4, so the real rank is 7. The fifth row goes to the
    // player instead of Bot5, whose 50 points would otherwise fill it.
    EXPECT_EQ(m.LiveRows(),
              (std::vector<std::string>{"<color=#ff0000>Bot1:</color> 90", "<color=#ffb800>Bot2:</color> 80",
                                        "<color=#64ff00>Bot3:</color> 70", "<color=#00ffdd>Bot4:</color> 60",
                                        "<color=#cc5f00>You:</color> 4"}));
    // The frame follows the row the player is drawn in, counted from zero, while the rank keeps
    // the true place: row 4, rank 7.
    EXPECT_EQ(m.FramedRow(m.canvas->leaderboard.rankFrames), 4);
    EXPECT_EQ(m.holes[0]->rank, 7);
}

TEST(HudLeaderboard, ThePlayerWithinTheRowsKeepsItsPlace) {
    BoardFixture m;
    m.BuildBoard({75, 90, 80, 70, 60, 50, 40, 2, 1});
    m.gm->scoreChanged.Emit(m.holes[0]);
    // With 75 points the player falls between 80 and 70 and pushes Bot3 and Bot4 down one row.
    // Their colours move with them, so a colour belongs to the hole and not to the row.
    EXPECT_EQ(m.LiveRows(),
              (std::vector<std::string>{"<color=#ff0000>Bot1:</color> 90", "<color=#ffb800>Bot2:</color> 80",
                                        "<color=#cc5f00>You:</color> 75", "<color=#64ff00>Bot3:</color> 70",
                                        "<color=#00ffdd>Bot4:</color> 60"}));
    EXPECT_EQ(m.FramedRow(m.canvas->leaderboard.rankFrames), 2);
}

TEST(HudLeaderboard, SingleModeLeavesTheBoardsAndTheMusicAlone) {
    MatchFixture m;
    m.Build(GameMode::Single);
    // The count is taken after the build and compared as a difference, so music started while the
    // match was set up does not affect the result.
    int played = static_cast<int>(MusicsManager::Get()->played.size());
    m.canvas->UpdateScore();
    m.canvas->UpdateFinalScore();
    for (auto& t : m.canvas->leaderboard.holeRanks)
        EXPECT_EQ(t->text, "");
    for (auto& t : m.canvas->leaderboard.holeNamesFinal)
        EXPECT_EQ(t->text, "");
    EXPECT_EQ(static_cast<int>(MusicsManager::Get()->played.size()), played);
}

// The end-of-match interstitial waits for the way home: the outcome and the payout play in sight.
TEST(HudTimeOut, CancelFillsTheFinalBoardAndTheEndGameAdWaitsForTheWayHome) {
    BoardFixture m;
    m.BuildBoard({30, 10, 20, 5, 1, 0, 7, 8, 9});
    m.canvas->OpenTimeOut(true);
    EXPECT_FALSE(m.gm->isPlay);
    m.canvas->dialogs.btnTimeOutCancel->onClick.Invoke();
    EXPECT_FALSE(m.canvas->dialogs.dialogTimeOut->IsActiveSelf());
    EXPECT_TRUE(m.canvas->dialogs.winGameBattleController->dialogBattleWin->IsActiveSelf());
    EXPECT_TRUE(AdManager::Instance()->interstitialRequests.empty()) << "not over the outcome";
    EXPECT_EQ(m.canvas->leaderboard.holeNamesFinal[0]->text, "<color=#cc5f00>You</color>");
    EXPECT_EQ(m.canvas->leaderboard.holePointsFinal[0]->text, "30");
    // The final board splits each entry into a name text without a colon and a separate points
    // text. Bot2 is second with 20, and the last of the nine rows holds Bot5's 0.
    EXPECT_EQ(m.canvas->leaderboard.holeNamesFinal[1]->text, "<color=#ffb800>Bot2</color>");
    EXPECT_EQ(m.canvas->leaderboard.holePointsFinal[8]->text, "0");
    EXPECT_EQ(m.FramedRow(m.canvas->leaderboard.rankFramesFinal), 0);
    EXPECT_FALSE(m.gm->isPlay);
    m.canvas->dialogs.winGameBattleController->btnNoThanks->onClick.Invoke();
    // The two runs bracket the delay: no request after 2.9 s, exactly one by 3.1 s from the press
    // that takes the payout.
    m.h.RunFor(2.9f);
    EXPECT_TRUE(AdManager::Instance()->interstitialRequests.empty()) << "nor over the payout";
    m.h.RunFor(0.2f);
    EXPECT_EQ(AdManager::Instance()->interstitialRequests, std::vector<std::string>{"EndGame"});
}

TEST(HudResult, TheClockRunningOutPlaysTheWinMusicAndAnEatenPlayerTheLose) {
    // The player is last with 1 point in both passes, so only the remaining time can decide the
    // music: 0 gives the win, 25 the lose. The counts are expected to start from nothing in each
    // pass, hence a fixture built inside the loop.
    for (int curTime : {0, 25}) {
        BoardFixture m;
        m.BuildBoard({1, 50, 40});
        m.gm->curTime = curTime;
        m.canvas->OpenWinGame(true);
        auto* music = MusicsManager::Get();
        EXPECT_EQ(music->Count("Win"), curTime == 0 ? 1 : 0) << "whatever the rank";
        EXPECT_EQ(music->Count("Lose"), curTime == 0 ? 0 : 1);
    }
}

TEST(HudRewards, AddTimeFinishedGivesThirtySecondsAndTheNextTimeOutEndsTheMatch) {
    MatchFixture m;
    m.Build(GameMode::Battle);
    // Both flags are set by hand to put the match past its half time and its time out. That is the
    // state in which the clock run further down must end in the result dialog instead of another
    // time out.
    m.gm->isHalfTime = true;
    m.gm->isTimeOut = true;
    m.canvas->OpenTimeOut(true);
    // The joystick is hidden first so that finding it active later proves the reward brought it
    // back.
    m.canvas->ShowJoystick(false);
    m.canvas->rewards.btnAddTime->onClick.Invoke();
    EXPECT_TRUE(m.canvas->dialogs.panelLoadingAds->IsActiveSelf()) << "waiting for the video";
    EXPECT_EQ(AdManager::Instance()->rewardedRequests, std::vector<std::string>{"AddTime"});
    m.h.RunFor(1.0f);
    EXPECT_FALSE(m.canvas->dialogs.panelLoadingAds->IsActiveSelf());
    EXPECT_FALSE(m.canvas->dialogs.dialogTimeOut->IsActiveSelf());
    EXPECT_TRUE(m.canvas->status.joystick->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(m.gm->isPlay);
    // The granted 30 seconds already start to count down within the simulated second that also
    // plays the video, so 28 and 29 are both accepted.
    EXPECT_GE(m.gm->curTime, 28);
    EXPECT_LE(m.gm->curTime, 29);
    m.RunClock();
    EXPECT_TRUE(m.canvas->dialogs.winGameBattleController->dialogBattleWin->IsActiveSelf());
    EXPECT_FALSE(m.canvas->dialogs.dialogTimeOut->IsActiveSelf());
}

TEST(HudRewards, FailedOrSkippedVideosGrantNothingAndLeaveTheDialogOpen) {
    struct Case {
        ShowResult result;
        const char* line;
    };
    for (Case c : {Case{ShowResult::Skipped, "Ads skipped"}, Case{ShowResult::Failed, "Ads failed"}}) {
        MatchFixture m;
        m.Build(GameMode::Single);
        m.canvas->OpenHalfTime(true);
        LocalAdNetwork::Instance()->headlessOutcome = c.result;
        m.canvas->rewards.btnBigger->onClick.Invoke();
        m.h.RunFor(1.0f);
        EXPECT_TRUE(m.h.log.Contains(c.line));
        EXPECT_FALSE(m.canvas->dialogs.panelLoadingAds->IsActiveSelf());
        EXPECT_TRUE(m.canvas->dialogs.dialogHalfTime->IsActiveSelf());
        // The flag turns true when half time is cancelled normally, so false here shows that the
        // second half has not begun.
        EXPECT_FALSE(m.gm->isHalfTime);
        EXPECT_FALSE(m.gm->startTimeCountIE.IsRunning()) << "the clock stays stopped";
    }
}

TEST(HudRewards, WithoutNetworkTheNoInternetPanelOpensAndNoVideoIsAsked) {
    MatchFixture m;
    m.Build(GameMode::Battle);
    m.canvas->OpenTimeOut(true);
    Network::Force(NetworkReachability::NotReachable);
    m.canvas->rewards.btnAddTime->onClick.Invoke();
    // The forced state outlives the click, so it is lifted at once. No frame is stepped before the
    // checks, which means the refusal has to happen inside the click itself.
    Network::Force(std::nullopt);
    EXPECT_TRUE(m.canvas->dialogs.panelNoInternet->IsActiveSelf());
    EXPECT_TRUE(m.h.log.Contains("Error. Check internet connection!"));
    EXPECT_TRUE(AdManager::Instance()->rewardedRequests.empty());
    EXPECT_TRUE(m.canvas->dialogs.dialogTimeOut->IsActiveSelf());
    EXPECT_FALSE(m.canvas->dialogs.panelLoadingAds->IsActiveSelf());
}

TEST(HudHalfTime, TheCancelButtonRestartsTheSecondHalf) {
    MatchFixture m;
    m.Build(GameMode::Single);
    m.canvas->OpenHalfTime(true);
    EXPECT_FALSE(m.gm->isMove);
    m.canvas->dialogs.btnHalfTimeCancel->onClick.Invoke();
    EXPECT_EQ(AdManager::Instance()->interstitialRequests, std::vector<std::string>{"HalfTime"});
    EXPECT_TRUE(m.gm->isHalfTime);
    EXPECT_FALSE(m.canvas->dialogs.dialogHalfTime->IsActiveSelf());
    EXPECT_TRUE(m.gm->isMove);
    // Nothing is stepped after the click, so the clock has been restarted and already reads 59 by
    // the time the click returns.
    EXPECT_EQ(m.gm->curTime, 59);
}

TEST(HudTutorials, FollowTheirFlagAndTheMovePromptCountsOnlyWhenSeenInTheScene) {
    MatchFixture m;
    m.Build(GameMode::Single);
    GameObject* tutor = m.canvas->tutorials.tutorBuildFortress.Get();
    m.canvas->PlayTutorBuildFortress(true);
    EXPECT_TRUE(tutor->IsActiveSelf());
    // Asking for the same state twice must leave it unchanged; a call that toggled would hide the
    // tutorial here.
    m.canvas->PlayTutorBuildFortress(true);
    EXPECT_TRUE(tutor->IsActiveSelf());
    m.canvas->PlayTutorBuildFortress(false);
    EXPECT_FALSE(tutor->IsActiveSelf());
    m.canvas->tutorials.tutorMove->SetActive(true);
    EXPECT_TRUE(m.canvas->GetTutorMove());
    // Only the canvas object is switched off. The tutorial's own active flag stays set, so the
    // answer has to take its parents into account.
    m.canvas->GetTransform()->GetGameObject()->SetActive(false);
    EXPECT_FALSE(m.canvas->GetTutorMove()) << "the move tutorial counts only when shown in the scene";
}

TEST(HudWeapons, InitListsTheEightButtonsWithTheirLabelsAndClosesThePanel) {
    MatchFixture m;
    m.Build(GameMode::Single); // the match start runs Init
    // These sizes are asserted because the loop below indexes both lists up to 7.
    ASSERT_EQ(m.canvas->weapons.buttonsFight.size(), 8u);
    ASSERT_EQ(m.canvas->weapons.buttonsFightText.size(), 8u);
    // Button i is the i-th child of the row, and its label is the count text inside that button.
    Transform* row = m.canvas->weapons.buttonsFightParent.Get();
    for (int i = 0; i < 8; i++) {
        SCOPED_TRACE(i);
        Button* button = m.canvas->weapons.buttonsFight[i].Get();
        Text* label = m.canvas->weapons.buttonsFightText[i].Get();
        ASSERT_TRUE(button && label);
        EXPECT_EQ(button->GetTransform(), row->GetChild(i));
        EXPECT_TRUE(label->GetTransform()->IsChildOf(button->GetTransform()));
        EXPECT_EQ(label->text, "0") << "no shots counted before the final fight";
    }
    EXPECT_FALSE(m.canvas->weapons.buttonsFightRobot->IsActiveSelf());
    m.canvas->OpenButtonsFight(true);
    EXPECT_TRUE(m.canvas->weapons.tutorClick->IsActiveSelf());
    ASSERT_NE(m.canvas->weapons.targetHandClick.Get(), nullptr);
    // The hand's target is a direct child of the button row, the same level at which the weapon
    // buttons sit.
    EXPECT_EQ(m.canvas->weapons.targetHandClick->GetParent(), m.canvas->weapons.buttonsFightParent.Get());
}

TEST(HudReturn, TheLoadingBarFollowsThePhysicsStepsToHome) {
    MatchFixture m;
    // The scene is registered with an empty builder, so the load has a valid target without
    // building a real level.
    SceneManager::RegisterBuildScene(1, "Gameplay", [] {});
    SceneManager::asyncLoadSeconds = 100.0f; // a slow load, so the bar can be read on the way
    m.Build(GameMode::Battle);
    m.canvas->sceneLoading.btnReturn->onClick.Invoke();
    EXPECT_FALSE(m.h.log.Contains("LOAD SCENE Gameplay")) << "Home asks first";
    MatchBackKey* back = m.canvas->GetComponent<MatchBackKey>();
    // The assertion stops the test before the pointer is used, should the component be absent or
    // the pause dialog closed.
    ASSERT_TRUE(back && back->IsPauseOpen());
    back->btnHome->onClick.Invoke();
    EXPECT_TRUE(m.h.log.Contains("LOAD SCENE Gameplay"));
    EXPECT_TRUE(m.canvas->sceneLoading.loading->IsActiveSelf());
    EXPECT_FALSE(m.gm->isPlay);
    // The first update runs at once; 77 more physics steps make 1.56 s, 78 in all make 1.56.
    for (int i = 0; i < 77; i++)
        m.h.Step(1);
    EXPECT_EQ(m.canvas->sceneLoading.progressText->text, "Returning\n50 %");
    // Three more seconds go far beyond twice the time that gave 50 %, so the bar must be held at
    // its maximum. They also stay well short of the 100 s load, which shows the bar runs on its
    // own steps and not on loading progress.
    m.h.RunFor(3.0f);
    EXPECT_FLOAT_EQ(m.canvas->sceneLoading.loadingBar->GetValue(), 100.0f) << "the bar stops at 100";
    EXPECT_EQ(m.canvas->sceneLoading.progressText->text, "Returning\n100 %");
}

TEST(HudFps, TheLabelFirstChangesAboutOneSecondIn) {
    MatchFixture m;
    m.Build(GameMode::Battle);
    std::string first = m.canvas->development.textFps->text;
    // The label must stay the same at 0.9 s and differ by 1.1 s, which places its first refresh
    // between the two.
    m.h.RunFor(0.9f);
    EXPECT_EQ(m.canvas->development.textFps->text, first);
    m.h.RunFor(0.2f);
    EXPECT_NE(m.canvas->development.textFps->text, first);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with the prefix, whatever number follows.
    EXPECT_EQ(m.canvas->development.textFps->text.rfind("FPS: ", 0), 0u);
}
