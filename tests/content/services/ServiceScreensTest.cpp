// The services' screens with the real renderer offscreen: the rewarded-video card, an interstitial,
// the banner on the home screen and the development panel. The pictures land in the build folder
// (service_rewarded.png, service_interstitial.png, service_banner_home.png, service_dev_panel.png).
#include "content/services/ServiceScreens.h"
#include "content/Content.h"
#include "engine/core/DeveloperMode.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/render/PngFile.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/ads/AdOverlay.h"
#include "screens/dev/CanvasScalerUI.h"
#include "screens/dev/DevelopmentPanel.h"
#include "services/ads/AdManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/LocalAppOpenNetwork.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/EventOutbox.h"
#include "services/analytics/UserLogServer.h"
#include "services/remoteconfig/MerrowRemoteConfig.h"
#include "services/startup/AppConfig.h"
#include "services/startup/ServiceRunner.h"
#include "services/util/MainThreadDispatcher.h"
#include "support/Harness.h"
#include "support/ShotWindow.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Mean colour difference between two pictures inside a rectangle (fractions of the picture).
float Difference(const Texture2D& a, const Texture2D& b, float x0, float y0, float x1, float y1) {
    double sum = 0;
    int n = 0;
    // Both pictures are indexed with a's width and height, so they must be the same size. The
    // fractions are truncated to whole rows: 0.93 to 1.0 of a 640-row picture covers rows 595 to
    // 639.
    for (int y = static_cast<int>(y0 * a.height); y < static_cast<int>(y1 * a.height); y++)
        for (int x = static_cast<int>(x0 * a.width); x < static_cast<int>(x1 * a.width); x++, n++)
            for (int c = 0; c < 3; c++) {
                // Pixels are four bytes each and c stops at 2, so alpha is left out.
                size_t i = (static_cast<size_t>(y) * a.width + x) * 4 + c;
                // n counts pixels, not channels, hence the division by 3: a pixel that differs by
                // 30 in red alone adds 10.
                sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])) / 3.0;
            }
    // A rectangle that holds no whole pixel yields 0 instead of dividing by zero.
    return n ? static_cast<float>(sum / n) : 0.0f;
}

// These services keep static state that would otherwise carry over from one test to the next. The
// outbox is opened here and must be closed by the caller: ServiceShot does it in TearDown, the
// plain tests at their end.
void ResetServices() {
    MainThreadDispatcher::Clear();
    MerrowRemoteConfig::Reset();
    UserLogServer::Reset();
    AnalyticsPlatform::Reset();
    EventOutbox::Open(OutboxSettings{});
}

// A button by name, shown or not (the panel starts closed).
Button* FindButton(const char* name) {
    // Passing true includes inactive objects. The first match wins, and callers use the result
    // without a null check, so the name must exist in the built screens.
    for (Button* b : FindObjectsOfType<Button>(true))
        if (b->GetGameObject()->name == name)
            return b;
    return nullptr;
}

// Each test calls Open() first and skips when it returns false, since then there is no window to
// draw into and net is still null.
class ServiceShot : public ::testing::Test {
protected:
    // The harness goes before the window its engine draws into. The rest undoes process-wide
    // settings: AppConfig::Reset() follows the app-open ids emptied in Open(), and the empty
    // optional lifts the forced network state. This also runs after a skipped test.
    void TearDown() override {
        h.reset();
        shot.Close();
        EventOutbox::Close();
        AppConfig::Reset();
        Network::Force(std::nullopt);
    }

    // The home scene with the services' screens over it, in a small hidden window.
    bool Open() {
        h = std::make_unique<Harness>();
        if (!shot.Open(h->engine, 360, 640))
            return false;
        TweenSystem::Install(h->engine);
        Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        ResetServices();
        // No app-open ad at start: the pictures show the facade's own ads.
        AppConfig::AdmobOpenAppIds.clear();
        ServiceRunner::Instance();
        RegisterContent();
        BuildServiceScreens();
        AdManager::Instance()->Init();
        SceneManager::LoadScene(1);
        // Tests take their first picture straight after Open(), so the frames the loaded scene
        // needs are run here.
        h->Step(3);
        net = LocalAdNetwork::Instance();
        return true;
    }

    Texture2D Capture() { return shot.Capture(); }

    // Before the harness: it outlives the engine that draws into it.
    ShotWindow shot;
    std::unique_ptr<Harness> h;
    // Not owned; set only at the end of a successful Open().
    LocalAdNetwork* net = nullptr;
};

} // namespace

// Takes two pictures with no engine step between them, so that hiding the banner is the only
// change. At 640 rows the strip is checked from row 595 down and the unchanged part up to row 543;
// the rows between belong to neither check.
TEST_F(ServiceShot, TheBannerIsAStripAtTheBottomOfTheHomeScreen) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(net->IsBannerVisible());
    Texture2D with = Capture();
    ASSERT_EQ(with.width, 360);
    EXPECT_TRUE(WritePng(with, "service_banner_home.png"));
    AdManager::Instance()->ToggleBanner(false);
    Texture2D without = Capture();
    EXPECT_GT(Difference(with, without, 0.0f, 0.93f, 1.0f, 1.0f), 15.0f) << "the strip at the bottom";
    EXPECT_LT(Difference(with, without, 0.0f, 0.0f, 1.0f, 0.85f), 1.0f) << "the rest of the home screen";
}

// Shows two videos through one overlay: the first is closed midway, the second after its end. Both
// callbacks append to the same vector, so its final content proves the order and that each showing
// reported exactly once.
TEST_F(ServiceShot, ARewardedVideoIsACardWithACountdownAndAClose) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    Texture2D home = Capture();
    std::vector<ShowResult> results;
    AdManager::Instance()->ShowRewardedVideo("AddTime", [&](ShowResult r) { results.push_back(r); });
    h->RunFor(2.2f);
    auto* overlay = FindObjectOfType<AdOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->card->IsActiveSelf());
    EXPECT_EQ(overlay->cardCountdown->text, "Reward in 3");
    EXPECT_EQ(overlay->cardPlacement->text, "AddTime");
    EXPECT_TRUE(results.empty()) << "a drawn video waits for the player";
    Texture2D card = Capture();
    EXPECT_TRUE(WritePng(card, "service_rewarded.png"));
    EXPECT_GT(Difference(home, card, 0.1f, 0.3f, 0.9f, 0.7f), 40.0f) << "the card covers the screen";
    overlay->cardClose->onClick.Invoke();
    // No frame is run after the click, so the result has to arrive before Invoke() returns.
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped}) << "closed before its end";
    EXPECT_FALSE(overlay->card->IsActiveSelf());

    AdManager::Instance()->ShowRewardedVideo("Bigger", [&](ShowResult r) { results.push_back(r); });
    // Runs past the end of the countdown, so that this close counts as finished and not as
    // skipped.
    h->RunFor(5.5f);
    EXPECT_EQ(overlay->cardCountdown->text, "Reward earned");
    overlay->cardClose->onClick.Invoke();
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Finished}));
}

// The close button is tried twice: while the countdown still locks it, and once the two seconds
// are over.
TEST_F(ServiceShot, AnInterstitialCanBeClosedAfterAMoment) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    AdManager::Instance()->ShowInterstitial("EndGame");
    h->Step(2);
    auto* overlay = FindObjectOfType<AdOverlay>();
    ASSERT_TRUE(overlay->card->IsActiveSelf());
    EXPECT_EQ(overlay->cardTitle->text, "Advertisement");
    EXPECT_FALSE(overlay->cardClose->interactable);
    EXPECT_EQ(overlay->cardCountdown->text, "Close in 2");
    EXPECT_TRUE(WritePng(Capture(), "service_interstitial.png"));
    // The click event is fired directly although the button is not interactable; the interstitial
    // must stay up regardless.
    overlay->cardClose->onClick.Invoke();
    EXPECT_EQ(net->Current(), LocalAdNetwork::Showing::Interstitial) << "not yet";
    // Slightly more than the two seconds on the countdown, so the unlock does not hang on an exact
    // frame.
    h->RunFor(2.1f);
    EXPECT_TRUE(overlay->cardClose->interactable);
    overlay->cardClose->onClick.Invoke();
    EXPECT_EQ(net->Current(), LocalAdNetwork::Showing::None);
    EXPECT_TRUE(h->log.Contains("Ads-script: I got InterstitialAdClosedEvent"));
}

TEST_F(ServiceShot, TheDevelopmentPanelShowsTheRemoteValuesAndItsButtons) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    Texture2D home = Capture();
    auto* panel = FindObjectOfType<DevelopmentPanel>(true);
    ASSERT_NE(panel, nullptr);
    panel->Toggle();
    h->Step(1);
    auto* ui = panel->panel->GetComponent<CanvasScalerUI>();
    EXPECT_EQ(ui->txt->text, "xxx");
    EXPECT_EQ(ui->txt2->text, "False");
    // This local hides the fixture's window of the same name; Capture() is a member function and
    // still uses the window.
    Texture2D shot = Capture();
    EXPECT_TRUE(WritePng(shot, "service_dev_panel.png"));
    EXPECT_GT(Difference(home, shot, 0.2f, 0.3f, 0.8f, 0.7f), 20.0f);
    FindButton("BtnHideBanner")->onClick.Invoke();
    EXPECT_FALSE(net->IsBannerVisible());
    // Fill has to be switched off before the reward button is pressed: the request then fails at
    // once, and the text can be checked without running a frame. With fill on, a drawn video would
    // wait for the player to close it.
    FindButton("BtnFill")->onClick.Invoke();
    EXPECT_FALSE(net->rewardedFill);
    EXPECT_EQ(panel->fillText->text, "Ads fill: off");
    FindButton("BtnShowReward")->onClick.Invoke();
    EXPECT_EQ(ui->txt3->text, "Failed");
}

// Runs without a window, so no card has to be closed: the local network ends the video by itself
// with headlessOutcome. Each case gets a new harness and reset services, so no text is left over
// from the case before.
TEST(DevelopmentPanel, TheRewardButtonShowsHowTheVideoEnded) {
    struct Case {
        ShowResult outcome;
        const char* text;
    };
    for (Case c : {Case{ShowResult::Finished, "Fished"}, Case{ShowResult::Skipped, "Skipped"},
                   Case{ShowResult::Failed, "Failed"}}) {
        Harness h;
        ResetServices();
        ServiceRunner::Instance();
        ServiceScreens::BuildDevelopmentPanel();
        LocalAdNetwork::Instance()->headlessOutcome = c.outcome;
        FindButton("BtnShowReward")->onClick.Invoke();
        h.RunFor(1.0f);
        auto* ui = FindObjectOfType<CanvasScalerUI>(true);
        EXPECT_EQ(ui->txt3->text, c.text);
        // There is no fixture here to close the outbox that ResetServices() opened, so each pass
        // closes its own.
        EventOutbox::Close();
    }
}

// The canvas starts at a match of 0.5, which is neither expected result, so a pass shows that
// SetScale() wrote the value. 2400 by 1080 (ratio 2.22) and 2160 by 1080 (ratio 2) give 1, while
// 1080 by 1920 (ratio 0.56) gives 0.
TEST(CanvasScalerUI, AWideLayoutMatchesTheHeightAndATallOneTheWidth) {
    struct Case {
        Vector2 size;
        float match;
    };
    for (Case c : {Case{{2400, 1080}, 1.0f}, Case{{1080, 1920}, 0.0f}, Case{{2160, 1080}, 1.0f}}) {
        Harness h;
        GameObject* canvas = UiFactory::CreateCanvas("Canvas", {1080, 1920}, 0.5f);
        RectTransform* rect =
            UiFactory::CreateRect(canvas->GetTransform(), "Layout", UiPlace{AnchorPreset::Center, {0, 0}, c.size});
        auto* ui = rect->GetGameObject()->AddComponent<CanvasScalerUI>();
        ui->SetScale();
        EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight, c.match) << c.size.x;
        // With AutoScale off, SetScale() must leave a value set by hand alone; 0.5 differs from
        // both values it would write.
        ui->AutoScale = false;
        canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
        ui->SetScale();
        EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight, 0.5f);
    }
}

TEST(DevelopmentPanel, F2OpensAndClosesItAcrossSceneLoadsInDeveloperModeOnly) {
    Harness h;
    InputSystem::Install(h.engine);
    ResetServices();
    // Empty scenes are enough: only the act of loading matters to the panel.
    SceneManager::RegisterBuildScene(0, "Home", [] {});
    SceneManager::RegisterBuildScene(1, "Match", [] {});
    ServiceScreens::BuildDevelopmentPanel();
    // Found without asking for inactive objects although the panel is closed: the component's own
    // object stays active, and only its panel child is switched on and off.
    auto* panel = FindObjectOfType<DevelopmentPanel>();
    ASSERT_NE(panel, nullptr);
    // Key down and key up get a frame each, so that every call is a complete, separate press.
    auto press = [&] {
        Input::Queue(InputEvent::Key(DevelopmentPanel::TOGGLE_KEY, true));
        h.Step(1);
        Input::Queue(InputEvent::Key(DevelopmentPanel::TOGGLE_KEY, false));
        h.Step(1);
    };
    SceneManager::LoadScene(0);
    h.Step(1);
    press();
    EXPECT_FALSE(panel->panel->IsActiveSelf()) << "a player's F2 opens nothing";
    DeveloperMode::Set(true);
    press();
    EXPECT_TRUE(panel->panel->IsActiveSelf());
    SceneManager::LoadScene(1);
    h.Step(2);
    // Comparing pointers shows that it is the same object, not one rebuilt by the new scene; the
    // check after it shows that it also stayed open.
    ASSERT_EQ(FindObjectOfType<DevelopmentPanel>(), panel) << "the panel lives across scene loads";
    EXPECT_TRUE(panel->panel->IsActiveSelf());
    press();
    EXPECT_FALSE(panel->panel->IsActiveSelf());
    // Input state and the scene list are static and outlive this harness, so they are cleared for
    // the tests that follow.
    Input::Reset();
    SceneManager::ClearBuildList();
    EventOutbox::Close();
}
