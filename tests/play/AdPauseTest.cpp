// A full-screen ad costs the player no time: under an interstitial or a rewarded video the clock,
// every hole and the town stand still, and the match runs on where it was when the ad goes.
#include "CityMatch.h"
#include "services/ads/AdManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/session/SessionContext.h"
#include "world/state/MatchContext.h"

#include <gtest/gtest.h>

namespace {
struct Still {
    int clock;
    std::vector<Vector3> places;
    std::vector<int> scores;
};
Still Take(CityMatch& m) {
    Still s{MatchContext::Current().clockSeconds, {}, {}};
    for (HoleController* hole : m.Holes()) {
        s.places.push_back(hole->GetTransform()->GetPosition());
        s.scores.push_back(hole->score);
    }
    return s;
}
} // namespace

TEST(AdPause, TheClockAndEveryHoleStandStillUnderAnInterstitialAndARewardedVideo) {
    struct Case {
        const char* name;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"interstitial", [] { AdManager::Instance()->ShowInterstitial("HalfTime"); }},
        {"rewarded video", [] { AdManager::Instance()->ShowRewardedVideo("AddTime", nullptr); }},
    };
    for (const Case& c : cases) {
        CityMatch m(GameMode::Battle);
        SessionContext::Current().lastAdShown = AdManager::Clock::time_point::min();
        LocalAdNetwork* net = LocalAdNetwork::Instance();
        net->AttachView(); // drawn on screen, as in a window: it stays until the player closes it
        m.StartClock(Vector2{0.0f, 1.0f});
        m.h.RunFor(4.0f); // the rivals are under way
        ASSERT_GE(m.Holes().size(), 2u);
        c.show();
        ASSERT_NE(net->Current(), LocalAdNetwork::Showing::None) << c.name;
        Still before = Take(m);
        m.h.RunFor(2.5f);
        ASSERT_NE(net->Current(), LocalAdNetwork::Showing::None) << c.name << ": still on screen";
        Still under = Take(m);
        EXPECT_EQ(under.clock, before.clock) << c.name;
        EXPECT_EQ(under.scores, before.scores) << c.name;
        for (size_t i = 0; i < before.places.size(); i++)
            EXPECT_LT(glm::distance(under.places[i], before.places[i]), 1e-4f) << c.name << ", hole " << i;
        // The player closes it once it may be closed.
        ASSERT_TRUE(m.h.RunUntil(
            [&] {
                net->Close();
                return net->Current() == LocalAdNetwork::Showing::None;
            },
            5.0f));
        EXPECT_FALSE(m.gm->IsPaused());
        m.Push(Vector2{1.0f, 0.0f});
        m.h.RunFor(2.2f);
        EXPECT_LT(MatchContext::Current().clockSeconds, before.clock)
            << c.name << ": the clock runs on from where it stood";
        EXPECT_GE(MatchContext::Current().clockSeconds, before.clock - 3) << c.name;
        Still after = Take(m);
        float moved = 0.0f;
        for (size_t i = 0; i < before.places.size() && i < after.places.size(); i++)
            moved = std::max(moved, glm::distance(after.places[i], before.places[i]));
        EXPECT_GT(moved, 0.5f) << c.name << ": the holes move again";
        net->DetachView();
    }
}
