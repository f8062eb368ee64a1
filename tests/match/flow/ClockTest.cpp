/*
 * Checks the match clock second by second: where each half starts and stops, what shows on the
 * way, and which dialog or result opens at the end. A test builds a match in one mode, starts the
 * clock with a number of seconds, lets it tick and compares the collected times with a countdown.
 * Starting the clock runs its first tick at once, so the first value seen is one below the number
 * given. The second half needs isHalfTime set first, which the tests do by hand in place of the
 * dialog.
 */
#include "MatchFixture.h"
#include "services/ads/AdManager.h"
#include "services/audio/MusicsManager.h"

#include <gtest/gtest.h>

namespace {

// Counts down with both ends included: 65 to 61 gives five values. The list is empty when from is
// below to.
std::vector<int> Countdown(int from, int to) {
    std::vector<int> values;
    for (int v = from; v >= to; v--)
        values.push_back(v);
    return values;
}

// A reference that is not set counts as not shown, so the tests can ask about objects a match may
// lack.
bool Shown(const Ref<GameObject>& go) {
    return go && go->IsActiveSelf();
}

} // namespace

TEST(MatchClock, SingleFirstHalfRunsFrom119DownTo60ThenOpensTheHalfTimeDialog) {
    MatchFixture m;
    m.Build(GameMode::Single);
    EXPECT_EQ(m.gm->time, GameManager::SINGLE_TIME);
    EXPECT_FALSE(m.gm->isPlay);

    EXPECT_EQ(m.Continue(120), 119) << "the first tick runs at once";
    EXPECT_TRUE(m.gm->isPlay);
    EXPECT_TRUE(m.gm->isMove);
    std::vector<int> labels;
    // The first tick ran inside Continue, before the loop below could collect it, so its value is
    // put in by hand.
    std::vector<int> values{119};
    // 1000 is only an upper bound. The clock stops itself at 60, after 59 more ticks, and the
    // callback looks at the label after each of them.
    auto rest = m.Ticks(1000, [&] {
        if (Shown(m.canvas->status.halfTimeCount->GetGameObject()))
            labels.push_back(m.gm->curTime);
    });
    values.insert(values.end(), rest.begin(), rest.end());
    EXPECT_EQ(values, Countdown(119, 60));
    EXPECT_TRUE(Shown(m.canvas->dialogs.dialogHalfTime));
    EXPECT_FALSE(m.gm->isMove) << "the holes freeze behind the dialog";
    EXPECT_TRUE(m.gm->isPlay);
    EXPECT_EQ(labels, Countdown(65, 61)) << "the label counts from 65 and hides as the dialog opens";
    EXPECT_FALSE(Shown(m.canvas->status.halfTimeCount->GetGameObject()));
    EXPECT_EQ(m.TicksWithin(5.0f), 0) << "the clock waits for the dialog";
}

TEST(MatchClock, HalfTimeLabelShowsTheSecondsLeftAndTicksOnceAtThree) {
    MatchFixture m;
    m.Build(GameMode::Single);
    // The first tick brings the clock to 65, five seconds before the break at 60, which is where
    // the label starts.
    m.Continue(66);
    EXPECT_EQ(m.HalfText(), "Halftime in:\n5");
    std::vector<std::string> texts{m.HalfText()};
    m.Ticks(4, [&] { texts.push_back(m.HalfText()); });
    EXPECT_EQ(texts, (std::vector<std::string>{"Halftime in:\n5", "Halftime in:\n4", "Halftime in:\n3",
                                               "Halftime in:\n2", "Halftime in:\n1"}));
    // The label has passed 3, 2 and 1 by now, so a sound started on every tick from 3 down would
    // have counted three.
    EXPECT_EQ(MusicsManager::Get()->Count("Ticking"), 1);
    m.Ticks(1);
    EXPECT_EQ(m.HalfText(), "Halftime in:\n0") << "0 shows as the dialog opens";
    EXPECT_EQ(MusicsManager::Get()->Count("Ticking"), 1);
}

TEST(MatchClock, SingleSecondHalfAnnouncesTheRobotOnceEachAndStopsAt30) {
    MatchFixture m;
    m.Build(GameMode::Single);
    m.gm->isHalfTime = true; // as the half-time dialog's buttons do
    EXPECT_EQ(m.Continue(0), 59) << "0 restarts at half the match length";
    std::vector<int> values{59};
    // -1 means not seen yet. The two banners keep the first time they show, the robot countdown
    // the last, so the test learns when the banners arrive and when the countdown leaves.
    int banner10sAt = -1, bannerAt = -1, countdownLastShownAt = -1;
    auto rest = m.Ticks(1000, [&] {
        if (Shown(m.canvas->status.robotClock))
            countdownLastShownAt = m.gm->curTime;
        // The check for a negative value keeps the first sighting; the banner may stay up for
        // several ticks, and later ones would overwrite the time.
        if (banner10sAt < 0 && Shown(m.canvas->tutorials.animRobotComming10s))
            banner10sAt = m.gm->curTime;
        if (bannerAt < 0 && Shown(m.canvas->tutorials.animRobotComming))
            bannerAt = m.gm->curTime;
    });
    values.insert(values.end(), rest.begin(), rest.end());
    EXPECT_EQ(values, Countdown(59, 30));
    EXPECT_EQ(banner10sAt, 44);
    EXPECT_EQ(bannerAt, 33);
    EXPECT_EQ(countdownLastShownAt, 31) << "the robot countdown leaves when it reaches 0";
    EXPECT_EQ(MusicsManager::Get()->Count("CountDown"), 1);
    EXPECT_TRUE(m.gm->isRobot);
    // The arrival freezes the holes and ends the clock at 30, so the remaining half minute is
    // never counted down.
    EXPECT_FALSE(m.gm->isMove);
    EXPECT_FALSE(m.gm->startTimeCountIE.IsRunning()) << "the robot's arrival ends the clock";
    EXPECT_TRUE(Shown(m.canvas->dialogs.winGameSingleController->dialogSingleWin))
        << "a level without its robot ends the match where it would come";
}

TEST(MatchClock, BattleRunsBothHalvesThenTimeOutThenTheResult) {
    MatchFixture m;
    m.Build(GameMode::Battle);
    EXPECT_EQ(m.gm->time, GameManager::BATTLE_TIME);
    // The first half runs from 89 to 45, half of the 90 seconds, and RunClock returns once the
    // clock has stopped for the break.
    std::vector<int> values{m.Continue(90)};
    auto first = m.RunClock();
    values.insert(values.end(), first.begin(), first.end());
    EXPECT_EQ(values, Countdown(89, 45));
    EXPECT_TRUE(Shown(m.canvas->dialogs.dialogHalfTime));

    // Both steps stand in for the dialog's button: the flag marks the break as taken, and closing
    // the dialog clears the screen for the second half.
    m.gm->isHalfTime = true;
    m.canvas->OpenHalfTime(false);
    // 0 means half the match, here 45, so the first value collected is 44.
    values = {m.Continue(0)};
    auto second = m.RunClock();
    values.insert(values.end(), second.begin(), second.end());
    EXPECT_EQ(values, Countdown(44, 0));
    EXPECT_TRUE(Shown(m.canvas->dialogs.dialogTimeOut)) << "the first time-out offers more time";
    EXPECT_TRUE(m.gm->isTimeOut);
    EXPECT_FALSE(m.gm->isPlay);
    EXPECT_FALSE(m.gm->isMove);
    EXPECT_FALSE(Shown(m.canvas->dialogs.winGameBattleController->dialogBattleWin));
    EXPECT_EQ(m.h.log.Count("Time Out"), 1);

    m.canvas->OpenTimeOut(false);
    // The extra time is 30 seconds, giving 29 down to 0. The first time-out has already set
    // isTimeOut, and this second one opens the result instead of offering more time again.
    values = {m.Continue(GameManager::BONUS_TIME)};
    auto bonus = m.RunClock();
    values.insert(values.end(), bonus.begin(), bonus.end());
    EXPECT_EQ(values, Countdown(29, 0));
    EXPECT_TRUE(Shown(m.canvas->dialogs.winGameBattleController->dialogBattleWin))
        << "the second time-out opens the result directly";
    EXPECT_TRUE(m.gm->isTimeOut);
    EXPECT_FALSE(m.gm->isPlay);
    EXPECT_EQ(m.h.log.Count("Time Out"), 2);
    // The match-end interstitial waits for the way home, after the payout.
    EXPECT_TRUE(AdManager::Instance()->interstitialRequests.empty());
}

TEST(MatchClock, BattleHalfTimeLabelStartsAt50) {
    MatchFixture m;
    m.Build(GameMode::Battle);
    EXPECT_EQ(m.Continue(52), 51);
    // 51 - 45 is 6, one too many for the label; the next tick reaches 50 and shows 5.
    EXPECT_TRUE(m.HalfText().empty()) << "51 is more than five seconds before 45";
    EXPECT_FALSE(m.canvas->status.halfTimeCount->GetGameObject()->IsActiveSelf());
    m.Ticks(1);
    EXPECT_TRUE(m.canvas->status.halfTimeCount->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(m.HalfText(), "Halftime in:\n5");
}

TEST(MatchClock, ContinuePlayingWhileRunningLeavesExactlyOneClock) {
    MatchFixture m;
    m.Build(GameMode::Battle);
    m.Continue(80);
    m.Ticks(3);
    EXPECT_EQ(m.gm->curTime, 76);
    // Called while the first clock still runs. The old one has to be replaced, or both would go on
    // lowering the same curTime.
    m.gm->ContinuePlaying(70);
    EXPECT_EQ(m.gm->curTime, 69);
    // The extra tenth of a second makes sure the third tick falls inside the window. Two clocks
    // would have made about six ticks.
    EXPECT_EQ(m.TicksWithin(3.1f), 3) << "one tick per second, not two";
    EXPECT_EQ(m.gm->curTime, 66);
    m.gm->StopPlaying();
    EXPECT_EQ(m.TicksWithin(3.0f), 0);
    EXPECT_TRUE(m.gm->isPlay) << "stopping changes no flag";
}

// 0 stands for half the match of the mode, 60 or 45, while any other number here is used as it is
// in both modes. The first tick has run when Continue returns, hence the start less one: 60 gives
// 59.
TEST(MatchClock, ContinuePlayingStartValues) {
    struct Case {
        GameMode mode;
        int seconds;
        int start;
    };
    for (Case c : {Case{GameMode::Single, 0, 60}, Case{GameMode::Battle, 0, 45}, Case{GameMode::Single, 30, 30},
                   Case{GameMode::Battle, 30, 30}}) {
        MatchFixture m;
        m.Build(c.mode);
        // The break counts as taken, so starting at or below the half-time mark does not open the
        // half-time dialog.
        m.gm->isHalfTime = true;
        EXPECT_EQ(m.Continue(c.seconds), c.start - 1) << "mode " << static_cast<int>(c.mode) << " " << c.seconds;
    }
}

// A clock started at 0 times out on its first tick; before the half-time break has been taken that
// only stops the clock: no dialog and no fight.
TEST(MatchClock, ATimeOutBeforeHalfTimeOnlyStopsTheClock) {
    for (GameMode mode : {GameMode::Single, GameMode::Battle}) {
        MatchFixture m;
        m.Build(mode);
        // Shown on purpose, so that the last check proves the time-out takes the move tutorial
        // away.
        m.canvas->tutorials.tutorMove->SetActive(true);
        m.gm->time = 0; // so that 0 does not mean "half the match"
        m.gm->ContinuePlaying(0);
        EXPECT_FALSE(m.gm->startTimeCountIE.IsRunning());
        // The time-out itself is still reported; only what normally follows it is left out.
        EXPECT_EQ(m.h.log.Count("Time Out"), 1);
        EXPECT_FALSE(m.gm->isPlay);
        EXPECT_FALSE(m.gm->isMove);
        EXPECT_FALSE(m.gm->isTimeOut);
        EXPECT_FALSE(m.gm->isRobot);
        EXPECT_FALSE(Shown(m.canvas->dialogs.dialogTimeOut));
        EXPECT_FALSE(Shown(m.canvas->dialogs.dialogHalfTime));
        EXPECT_FALSE(Shown(m.canvas->dialogs.winGameBattleController->dialogBattleWin));
        EXPECT_FALSE(Shown(m.canvas->dialogs.winGameSingleController->dialogSingleWin));
        EXPECT_FALSE(m.canvas->GetTutorMove());
    }
}

TEST(MatchClock, TheFirstMoveDismissesTheTutorialAndStartsTheFullClock) {
    MatchFixture m;
    m.Build(GameMode::Single);
    m.h.RunFor(1.6f); // the opening: camera glide, then the move tutorial
    EXPECT_TRUE(m.canvas->GetTutorMove());
    EXPECT_FALSE(m.gm->isPlay) << "the clock waits for the player";
    // Stands in for the player's first move. The clock starts at the full 120 seconds and its
    // first tick runs within this call, so 119 can be read without stepping a frame.
    m.canvas->StartTutorMove(false, true);
    EXPECT_EQ(m.gm->curTime, 119);
    EXPECT_TRUE(m.gm->isPlay);
}
