/*
 * Checks the home screen's free gem button and daily countdown against a wall clock that the tests
 * move by hand. FreeGems builds the scene with a forced network state and date, and its helpers
 * press the button, shift the time and read the labels. Two timers are at work: a rest of fifteen
 * minutes after a claim, and a day that ends at local midnight and gives the three claims back. A
 * moved clock shows in the labels once the harness has stepped, so a step has to come between the
 * change and the check.
 */
#include "content/home/HomeScene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/freegems/CountDownFreeGem.h"
#include "screens/freegems/CountdownText.h"
#include "screens/freegems/DailyTime.h"
#include "services/ads/AdManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/save/DataGame.h"
#include "services/save/PackedTime.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

// Converts the local date to UTC ticks, then subtracts the Unix epoch's ticks, because the two
// clocks count from different starting points. The ratio makes one tick 1/TICKS_PER_SECOND of a
// second, and duration_cast brings that to the system clock's own unit.
WallClock::TimePoint LocalTime(int year, int month, int day, int hour, int minute, int second) {
    int64_t utc = PackedTime::ToUtcTicks(LocalDateTime::FromDate(year, month, day, hour, minute, second));
    return WallClock::TimePoint{std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<int64_t, std::ratio<1, LocalDateTime::TICKS_PER_SECOND>>{utc -
                                                                                       PackedTime::UNIX_EPOCH_TICKS})};
}

// The home screen on a clock the test sets; "restarting" builds the home scene again in a fresh scene
// over the same saved state, the way the app starts again.
struct FreeGems {
    Harness h{0.02f};
    FreeGems() {
        Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        // The date must be set before Start, since building the home scene already works out the
        // day and its countdown.
        WallClock::Set(LocalTime(2026, 3, 10, 10, 0, 0));
        SceneManager::RegisterBuildScene(HomeScene::BUILD_INDEX, HomeScene::NAME, [] { HomeScene::Build(); });
        Start();
    }
    // The clock and network overrides are static and would outlive the fixture, so both are
    // cleared for the tests that follow.
    ~FreeGems() {
        WallClock::Set(std::nullopt);
        Network::Force(std::nullopt);
    }
    // Serves as both first start and restart: the saved state lives in the harness, so it survives
    // the new scene.
    void Start() {
        SceneManager::LoadScene(HomeScene::BUILD_INDEX);
        h.Step(2);
    }
    // Looked up afresh at each call, because Start replaces the scene and a kept pointer would
    // belong to the old one.
    CountDownFreeGem* Gem() const { return CountDownFreeGem::instance.Get(); }
    std::string Label() const { return Gem()->timerText->text; }
    bool Usable() const { return Gem()->btnFreeGem->interactable; }
    // Gives an empty text when the object is missing, so a check fails with a readable difference
    // instead of a crash.
    std::string Daily() const {
        GameObject* go = GameObject::Find("DailyTime");
        return go ? go->GetComponent<Text>()->text : "";
    }
    int Claims() const { return h.prefs.GetInt("FREE_GEM", DataGame::MAX_FREE_GEM); }
    // Presses the button and lets the video play out.
    void Claim(ShowResult result = ShowResult::Finished) {
        // The outcome has to be in place before the press that starts the video. Running the
        // harness for a second does not move the wall clock, which is why the label reads a full
        // 00:15:00 after a claim.
        LocalAdNetwork::Instance()->headlessOutcome = result;
        Gem()->btnFreeGem->onClick.Invoke();
        h.RunFor(1.0f);
    }
    void Pass(int seconds) {
        WallClock::Advance(std::chrono::seconds(seconds));
        h.Step(1);
    }
};

} // namespace

TEST(CountdownText, TwoDigitsEachAndNeverBelowZero) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are dropped, so 899.5 s shows 14:59. Negative times stop at zero, and hours run on
    // past a day: 90000 s is 25:00:00.
    for (Case c : {Case{899.5, "00:14:59"}, Case{86399.0, "23:59:59"}, Case{900.0, "00:15:00"}, Case{0.4, "00:00:00"},
                   Case{-3600.0, "00:00:00"}, Case{90000.0, "25:00:00"}, Case{4500.0, "01:15:00"}})
        EXPECT_EQ(CountdownText(c.seconds), c.text) << c.seconds;
}

TEST(FreeGems, AFreshInstallCanClaimAndTheDayCountsDownToMidnight) {
    FreeGems f;
    ASSERT_NE(f.Gem(), nullptr);
    EXPECT_EQ(f.Claims(), 3);
    EXPECT_EQ(f.Label(), "Free gems");
    EXPECT_TRUE(f.Usable());
    EXPECT_EQ(f.Daily(), "14:00:00") << "10:00 in the morning: 14 hours to midnight";
    // The saved day starts at midnight, not at the moment of installing.
    EXPECT_TRUE(f.h.log.ContainsSubstring("SaveDaily_: 03/10/2026 00:00:00"));
}

TEST(FreeGems, AClaimPaysFiveGemsAndRestsFifteenMinutesAlsoAcrossARestart) {
    FreeGems f;
    f.h.prefs.SetInt("GEM", 7);
    f.Claim();
    EXPECT_EQ(f.h.prefs.GetInt("GEM"), 12);
    EXPECT_EQ(f.Claims(), 2);
    EXPECT_EQ(AdManager::Instance()->rewardedRequests.back(), "FreeGem");
    EXPECT_FALSE(f.Usable());
    EXPECT_EQ(f.Label(), "00:15:00");
    f.Pass(600);
    EXPECT_EQ(f.Label(), "00:05:00");

    // Closed for four more minutes, then started again: the rest ran on meanwhile.
    WallClock::Advance(std::chrono::seconds(240));
    // Of the 900 s rest, 600 passed while the game was open and 240 while it was closed, which
    // leaves 60.
    f.Start();
    EXPECT_EQ(f.Label(), "00:01:00");
    EXPECT_FALSE(f.Usable());
    f.Pass(59);
    EXPECT_EQ(f.Label(), "00:00:01");
    f.Pass(1);
    // The rest reaches zero in one step, and the button comes back in the next.
    f.h.Step(1);
    EXPECT_EQ(f.Label(), "Free gems");
    EXPECT_TRUE(f.Usable());
}

TEST(FreeGems, ThreeClaimsADayThenResetTomorrowUntilMidnight) {
    FreeGems f;
    for (int i = 0; i < 3; i++) {
        f.Claim();
        f.Pass(900);
        f.h.Step(1);
    }
    EXPECT_EQ(f.h.prefs.GetInt("GEM"), 15);
    EXPECT_EQ(f.Claims(), 0);
    EXPECT_EQ(f.Label(), "Reset tomorrow");
    EXPECT_FALSE(f.Usable());
    // A video that still finishes pays nothing and uses nothing.
    f.Gem()->OnVideo(ShowResult::Finished);
    EXPECT_EQ(f.h.prefs.GetInt("GEM"), 15);

    // Midnight: the claims come back, and the last claim rested long ago, so the button is usable at once.
    WallClock::Set(LocalTime(2026, 3, 10, 23, 59, 59));
    f.h.Step(1);
    EXPECT_EQ(f.Label(), "Reset tomorrow");
    EXPECT_EQ(f.Daily(), "00:00:01");
    WallClock::Set(LocalTime(2026, 3, 11, 0, 0, 1));
    f.h.Step(5);
    EXPECT_EQ(f.Claims(), 3);
    EXPECT_EQ(f.Label(), "Free gems");
    EXPECT_TRUE(f.Usable());
    // One second past midnight leaves 23:59:59, so the new day is counted from midnight and not
    // from the frame that noticed it.
    EXPECT_EQ(f.Daily(), "23:59:59");
}

TEST(FreeGems, ClosedFromEveningToNextAfternoonRestoresTheClaimsOnce) {
    FreeGems f;
    for (int i = 0; i < 3; i++) {
        f.Claim();
        f.Pass(900);
    }
    ASSERT_EQ(f.Claims(), 0);
    WallClock::Set(LocalTime(2026, 3, 11, 15, 30, 0));
    f.Start();
    // The extra steps give a second restore the chance to happen, which the log count below would
    // show.
    f.h.Step(5);
    EXPECT_EQ(f.Claims(), 3);
    EXPECT_EQ(f.h.log.Count("SaveDaily_: 03/11/2026 00:00:00"), 1) << "one new period, anchored to today";
    EXPECT_EQ(f.Daily(), "08:30:00") << "the new period ends at the following midnight";
    f.Claim();
    EXPECT_EQ(f.Claims(), 2);
}

TEST(FreeGems, AClockSetBackGrantsNoClaimAndShowsNoNegativeTime) {
    FreeGems f;
    f.Claim();
    WallClock::Advance(-std::chrono::hours(1));
    f.h.Step(1);
    EXPECT_EQ(f.Label(), "01:15:00") << "the rest grows by the hour set back";
    EXPECT_FALSE(f.Usable());

    // All claims used, then the clock goes back to the day before: no new period, no claims.
    f.Pass(4500);
    f.Claim();
    f.Pass(900);
    f.Claim();
    ASSERT_EQ(f.Claims(), 0);
    WallClock::Set(LocalTime(2026, 3, 9, 22, 0, 0));
    f.h.Step(3);
    EXPECT_EQ(f.Claims(), 0);
    EXPECT_EQ(f.Label(), "Reset tomorrow");
    // From 22:00 on the 9th it is 2 hours to midnight plus the whole of the 10th, 26 in total.
    EXPECT_EQ(f.Daily(), "26:00:00") << "the day's end stays where it was";

    // A claim left and the clock forward past the rest's end: the rest never shows below zero.
    f.h.prefs.SetInt("FREE_GEM", 1);
    WallClock::Set(LocalTime(2026, 3, 10, 10, 40, 0));
    f.h.Step(1);
    EXPECT_EQ(f.Label(), "00:05:00");
    WallClock::Advance(std::chrono::hours(2));
    f.h.Step(1);
    EXPECT_EQ(f.Label(), "00:00:00");
    f.h.Step(1);
    EXPECT_EQ(f.Label(), "Free gems");
}

TEST(FreeGems, WithoutANetworkOrAFinishedVideoNothingIsPaid) {
    FreeGems f;
    Network::Force(NetworkReachability::NotReachable);
    f.Claim();
    EXPECT_TRUE(f.Gem()->panelNoInternet->IsActiveSelf());
    EXPECT_EQ(f.h.log.Count("Error. Check internet connection!"), 1);
    // The network is checked before an ad is asked for, so no request may have been made.
    EXPECT_TRUE(AdManager::Instance()->rewardedRequests.empty());

    Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
    struct Case {
        ShowResult result;
        const char* message;
    };
    for (Case c : {Case{ShowResult::Skipped, "Ads skipped"}, Case{ShowResult::Failed, "Ads failed"}}) {
        f.Claim(c.result);
        EXPECT_EQ(f.h.log.Count(c.message), 1);
        EXPECT_FALSE(f.Gem()->panelLoadingAds->IsActiveSelf()) << c.message;
    }
    EXPECT_EQ(f.h.prefs.GetInt("GEM"), 0);
    EXPECT_EQ(f.Claims(), 3);
    // An unfinished video starts no rest either, so the player can try again at once.
    EXPECT_EQ(f.Label(), "Free gems");
}
