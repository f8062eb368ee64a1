/*
 * Checks the timing of loading at three levels: the pure functions of LoadingTimeline, the overlay
 * that covers the home screen while a level loads, and the start-up bar of scene 0. The overlay
 * and start-up tests simulate fast or slow loads through asyncLoadSeconds, note the frame at which
 * they begin and compare it with the frame the fixture stored for the switch. At 60 frames a
 * second, frame counts turn directly into seconds.
 */
#include "HomeFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/loading/LoadingManager.h"
#include "screens/loading/LoadingTimeline.h"

#include <cmath>

TEST(LoadingTimeline, TheTextRoundsHalvesToEvenAndTheStallsSitWhereTheBarPassesThem) {
    // Halves go to the even neighbour, so 12.5 falls to 12 while 13.5 rises to 14. Values outside
    // 0 to 100 are held at the ends.
    struct Case {
        float bar;
        const char* text;
    } cases[] = {{12.5f, "Loading 12%"},   {13.5f, "Loading 14%"},   {96.8f, "Loading 97%"},
                 {100.0f, "Loading 100%"}, {140.0f, "Loading 100%"}, {-3.0f, "Loading 0%"}};
    for (const Case& c : cases)
        EXPECT_EQ(LoadingTimeline::Text(c.bar), c.text) << c.bar;
    const float stalls[6] = {12.9f, 29.0f, 41.9f, 64.5f, 80.6f, 90.3f};
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(LoadingTimeline::StallBar(i), stalls[i], 0.05f) << i;
    // The expected numbers, stalls included, fit a bar of 100 * t / 3.1 capped at 100: t = 3.0
    // gives 96.8, and 3.2 would give 103.2 but reads 100.
    EXPECT_NEAR(LoadingTimeline::Bar(3.0f), 96.8f, 0.05f);
    EXPECT_FLOAT_EQ(LoadingTimeline::Bar(3.2f), 100.0f);
    // FillText takes a fraction from 0 to 1, unlike Text, which takes a bar value from 0 to 100.
    EXPECT_EQ(LoadingTimeline::FillText(0.5f), "50%");
    EXPECT_EQ(LoadingTimeline::FillText(0.999f), "99%") << "truncated, not rounded";
}

using LoadingOverlay = HomeFixture;

// 60 frames a second and a physics step of 0.02 s: the timeline reaches 3 after 150 frames plus six
// stalls of 0.2 to 0.3 s; the level, loaded long before, is held until then.
TEST_F(LoadingOverlay, TheTimelineRunsOutWithItsStallsBeforeTheLevelMayTakeOver) {
    // The frame limits at the end depend on this step; at 0.01 the same timeline would need 300
    // frames instead of 150.
    ASSERT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
    OpenHome();
    Settle();
    LoadingScene* loader = LoadingScene::instance.Get();
    ASSERT_NE(loader, nullptr);
    int pressed = frame;
    Home()->btnPlay->onClick.Invoke();
    ASSERT_TRUE(loader->IsLoading());
    EXPECT_TRUE(loader->loadingScreen->IsActiveSelf());
    EXPECT_FALSE(Home()->gameButtons->IsActiveSelf()) << "the home buttons go while a level loads";
    EXPECT_FALSE(Panel()->GetGameObject()->IsActiveSelf()) << "and so does the upgrade panel";
    loader->LoadScene(2); // a second press changes nothing
    int stallsSeen = 0;
    while (loaded.back() != 2 && frame - pressed < 600) {
        Step(1);
        // The switch can take the loader away, and the raw pointer must not be used after that.
        // This is also why the stall count is copied out on every frame.
        if (!LoadingScene::instance)
            break;
        stallsSeen = loader->StallsPassed();
        // Loaded after half a second, but held until the timeline has run out.
        if (loader->TimelineTime() < LoadingTimeline::END - 0.001f) {
            EXPECT_FALSE(loader->Operation()->allowSceneActivation);
            EXPECT_FALSE(loader->Operation()->isDone);
        }
    }
    ASSERT_EQ(loaded.back(), 2);
    EXPECT_EQ(stallsSeen, 6);
    int frames = loadedFrame.back() - pressed;
    // 0.2 s is 12 frames, so the lower limit is 150 + 72 = 222.
    EXPECT_GE(frames, 150 + 6 * 12) << "150 steps and six stalls of at least 0.2 s";
    // 0.3 s is 18 frames, plus one for rounding up to a whole frame; with 6 spare the upper limit
    // is 150 + 114 + 6 = 270.
    EXPECT_LE(frames, 150 + 6 * 19 + 6) << "stalls of at most 0.3 s, a frame more each";
}

TEST_F(LoadingOverlay, ALevelStillLoadingWhenTheBarIsFullReadsOneHundredUntilTheSwitch) {
    // Longer than the slowest timeline, which takes 270 frames or 4.5 s, so the bar is full well
    // before the level is ready.
    SceneManager::asyncLoadSeconds = 6.0f;
    OpenHome();
    LoadingScene* loader = LoadingScene::instance.Get();
    Home()->btnPlay->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return loader->TimelineTime() >= 3.2f; }, 600));
    Step(30);
    EXPECT_EQ(loader->progressText->text, "Loading 100%");
    EXPECT_FLOAT_EQ(loader->loadingBar->GetValue(), 100.0f);
    // Activation is already allowed here; only the unfinished load still delays the switch.
    EXPECT_TRUE(loader->Operation()->allowSceneActivation);
    EXPECT_EQ(loaded.back(), 1) << "the level is not there yet";
    ASSERT_TRUE(StepUntil([&] { return loaded.back() == 2; }, 600));
}

TEST_F(LoadingOverlay, WithoutANetworkTheNoInternetPanelOpensAndNothingLoads) {
    OpenHome();
    // Cut only after the home scene is open, so the press on Play is what meets the missing
    // network.
    Network::Force(NetworkReachability::NotReachable);
    Home()->btnPlay->onClick.Invoke();
    EXPECT_TRUE(h.log.Contains("Error. Check internet connection!"));
    EXPECT_TRUE(Shown(Home()->panelNoInternet));
    // More than the 270 frames a normal load may take, so a load started by mistake would show up.
    Step(400);
    EXPECT_EQ(loaded.back(), 1);
    EXPECT_FALSE(LoadingScene::instance->IsLoading());
}

// Scene 0: the bar always takes its set time; the home scene follows half a second after both the
// bar is full and the load is ready.
TEST_F(LoadingOverlay, TheStartUpBarTakesItsTimeAndTheHomeSceneFollowsHalfASecondAfter) {
    struct Case {
        float loadSeconds;
        // The later of the 2 s bar and the load, plus 0.5 s: max(2, 0.5) + 0.5 = 2.5 and max(2, 4)
        // + 0.5 = 4.5.
        float switchAt; // seconds after the start
    } cases[] = {{0.5f, 2.5f}, {4.0f, 4.5f}};
    for (const Case& c : cases) {
        SceneManager::asyncLoadSeconds = c.loadSeconds;
        loaded.clear();
        SceneManager::LoadScene(0);
        Step(1);
        ASSERT_EQ(loaded.back(), 0);
        LoadingManager* manager = h.engine.FindObjectOfType<LoadingManager>();
        ASSERT_NE(manager, nullptr);
        EXPECT_FLOAT_EQ(manager->_timeLoad, 2.0f);
        EXPECT_GE(MusicsManager::Get()->Count("Loading"), 1) << "the loading sound";
        int start = frame;
        // 60 frames are 1 s, half of the 2 s bar. The slider's tolerance of 0.02 is a little over
        // two frames, as one frame adds 1/120.
        Step(60);
        EXPECT_EQ(manager->_fillText->text, "50%") << c.loadSeconds;
        EXPECT_NEAR(manager->_slider->GetValue(), 0.5f, 0.02f);
        // Now 123 frames or 2.05 s have passed: the bar is just full, and the earliest switch at
        // 2.5 s is still ahead, so the manager can still be read.
        Step(63);
        EXPECT_EQ(manager->_fillText->text, "100%");
        ASSERT_TRUE(StepUntil([&] { return loaded.back() == 1; }, 600));
        float seconds = (loadedFrame.back() - start) / 60.0f;
        EXPECT_NEAR(seconds, c.switchAt, 0.1f) << c.loadSeconds;
        EXPECT_NE(MainHome::instance.Get(), nullptr);
    }
}
