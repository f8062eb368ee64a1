#include "ResultFixture.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

TEST(ResultBonus, TheMultipliedRewardRoundsHalvesToEven) {
    struct Case {
        float factor;
        int reward;
        long long paid;
    };
    // Halves go to the even neighbour: 2.5 x 1125 = 2812.5 pays 2812, but 2.5 x 1127 = 2817.5 pays
    // 2818. Rounding halves up would fail on the first, and cutting them off would fail on the
    // second.
    for (Case c : {Case{2.5f, 1125, 2812}, Case{2.5f, 1127, 2818}, Case{3.0f, 950, 2850}, Case{2.5f, 1, 2},
                   Case{2.5f, 3, 8}, Case{0.0f, 1000, 0}})
        EXPECT_EQ(WinGameController::Multiplied(c.factor, c.reward), c.paid) << c.factor << " x " << c.reward;
}

// The needle's angle picks the multiplier of the first threshold it is past; an angle past none
// keeps the last multiplier and its text.
TEST(ResultBonus, TheNeedlePicksTheMultiplierUnderIt) {
    ResultFixture m;
    // First place without kills makes the reward 1000, the base of the texts below.
    m.EndBattle({50, 10}, 0);
    WinGameBattleController* battle = m.Battle();
    battle->StopBonus();
    ASSERT_EQ(battle->angles, (std::vector<float>{60, 30, 0, -30, -60}));
    struct Case {
        float z;
        float factor;
        const char* text;
    };
    // Angles above 180 count as negative: 350 is -10, past -30, and gives 4. The order of the
    // cases matters: 300 is -60, past no threshold, and keeps the 4 from 350, just as 240 keeps
    // the 2 from 90.
    for (Case c : {Case{45, 2, "<sprite=0>2000"}, Case{10, 3, "<sprite=0>3000"}, Case{350, 4, "<sprite=0>4000"},
                   Case{300, 4, "<sprite=0>4000"}, Case{320, 5, "<sprite=0>5000"}, Case{90, 2, "<sprite=0>2000"},
                   Case{240, 2, "<sprite=0>2000"}}) {
        battle->UpdateFactor(c.z);
        EXPECT_EQ(battle->factor, c.factor) << c.z;
        EXPECT_EQ(battle->textBonusCoin->text, c.text) << c.z;
    }
    battle->reward = 1125;
    battle->factors = {2.5f, 3, 4, 5};
    // 50 lies between 60 and 30, so the first multiplier applies. The text shows 2812.5, while a
    // payout would round it to 2812.
    battle->UpdateFactor(50);
    EXPECT_EQ(battle->textBonusCoin->text, "<sprite=0>2812.5") << "the multiplied reward as it is";
}

// Opened, the needle swings over every sector and the multiplier follows it.
TEST(ResultBonus, TheNeedleSwingsOverEveryMultiplier) {
    ResultFixture m;
    m.EndBattle({50, 10}, 0);
    std::vector<float> seen;
    for (int i = 0; i < 100; i++) {
        m.h.Step(1);
        float f = m.Battle()->factor;
        // A factor of 0 means none has been picked yet, and each other value is stored once.
        if (f != 0.0f && std::find(seen.begin(), seen.end(), f) == seen.end())
            seen.push_back(f);
        float z = m.Battle()->target->GetLocalEulerAngles().z;
        // Turns 0 to 360 into a signed angle, so 340 becomes -20 and both ends of the swing can
        // share one limit.
        float signedZ = z >= 180.0f ? z - 360.0f : z;
        EXPECT_LE(std::abs(signedZ), 60.5f);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<float>{2, 3, 4, 5}));
}

// A finished video pays the multiplier the needle stood on when the button was pressed.
TEST(ResultBonus, AFinishedVideoPaysTheMultipliedReward) {
    ResultFixture m;
    m.EndSingle(200, 800, 3, 10);
    WinGameSingleController* single = m.Single();
    single->factors = {2.5f, 2.5f, 2.5f, 2.5f};
    m.h.Step(1);
    EXPECT_EQ(single->textBonusCoin->text, "<sprite=0>2812.5");
    single->btnBonusReward->onClick.Invoke();
    EXPECT_TRUE(m.canvas->dialogs.panelLoadingAds->IsActiveSelf());
    EXPECT_EQ(AdManager::Instance()->rewardedRequests, std::vector<std::string>{"SingleBonusCoin"});
    EXPECT_EQ(m.Coins(), 10) << "nothing before the video ends";
    m.h.RunFor(1.0f);
    EXPECT_FALSE(m.canvas->dialogs.panelLoadingAds->IsActiveSelf());
    EXPECT_EQ(m.Coins(), 10 + 2812);
    EXPECT_TRUE(single->payout.bonus);
    EXPECT_FALSE(single->btnNoThanks->interactable);
    EXPECT_FALSE(single->bonusTween.IsActive()) << "the needle stops";
}

// Skipped, failed or without a network: no coins, the dialog stays as it was, the plain reward
// is still there to take.
TEST(ResultBonus, AVideoThatDoesNotFinishPaysNothing) {
    struct Case {
        bool network;
        ShowResult result;
        const char* line;
        int requests;
    };
    for (Case c : {Case{true, ShowResult::Skipped, "Ads skipped", 1}, Case{true, ShowResult::Failed, "Ads failed", 1},
                   Case{false, ShowResult::Finished, "Error. Check internet connection!", 0}}) {
        ResultFixture m;
        m.EndBattle({50, 10}, 0, 5);
        if (!c.network)
            Network::Force(NetworkReachability::NotReachable);
        LocalAdNetwork::Instance()->headlessOutcome = c.result;
        m.Battle()->btnBonusReward->onClick.Invoke();
        m.h.RunFor(1.0f);
        EXPECT_TRUE(m.h.log.Contains(c.line)) << c.line;
        EXPECT_EQ(static_cast<int>(AdManager::Instance()->rewardedRequests.size()), c.requests);
        EXPECT_EQ(m.canvas->dialogs.panelNoInternet->IsActiveSelf(), !c.network);
        EXPECT_FALSE(m.canvas->dialogs.panelLoadingAds->IsActiveSelf());
        EXPECT_EQ(m.Coins(), 5);
        EXPECT_TRUE(m.Battle()->dialogBattleWin->IsActiveSelf());
        EXPECT_TRUE(m.Battle()->btnNoThanks->interactable);
        EXPECT_TRUE(m.Battle()->btnBonusReward->interactable);
        float z = m.Battle()->target->GetLocalEulerAngles().z;
        m.h.Step(3);
        EXPECT_TRUE(m.Battle()->bonusTween.IsActive()) << "the needle swings on: " << c.line;
        EXPECT_NE(m.Battle()->target->GetLocalEulerAngles().z, z) << c.line;
        m.Battle()->btnNoThanks->onClick.Invoke();
        EXPECT_EQ(m.Coins(), 5 + 1000);
    }
}

// The plain reward taken while the video plays: the video's end pays nothing more.
TEST(ResultBonus, NothingIsPaidTwice) {
    ResultFixture m;
    m.EndBattle({50, 10}, 0);
    m.Battle()->btnBonusReward->onClick.Invoke();
    m.Battle()->btnNoThanks->onClick.Invoke();
    // Clicked again after the payout, the bonus button must not ask for another video, hence the
    // single request at the end.
    m.Battle()->btnBonusReward->onClick.Invoke();
    m.h.RunFor(1.0f);
    EXPECT_EQ(m.Coins(), 1000);
    EXPECT_FALSE(m.Battle()->payout.bonus);
    EXPECT_EQ(AdManager::Instance()->rewardedRequests.size(), 1u);
}

// "No, thanks" pressed twice, or the plain reward taken again by any later call, pays it once: a
// Battle win pays first place's 1000, a Single one 500 for each saved robot level (2 here).
TEST(ResultBonus, ThePlainRewardIsPaidOnceHoweverOftenItIsTaken) {
    {
        ResultFixture m;
        m.EndBattle({50, 10}, 0, 5);
        m.Battle()->btnNoThanks->onClick.Invoke();
        m.Battle()->btnNoThanks->onClick.Invoke();
        m.Battle()->GetReward();
        m.h.RunFor(0.5f);
        EXPECT_EQ(m.Coins(), 5 + 1000);
        EXPECT_EQ(m.Battle()->payout.amount, 1000);
    }
    {
        ResultFixture m;
        m.EndSingle(0, 800, 2, 40);
        m.Single()->btnNoThanks->onClick.Invoke();
        m.Single()->btnNoThanks->onClick.Invoke();
        m.Single()->GetReward();
        m.h.RunFor(0.5f);
        EXPECT_EQ(m.Coins(), 40 + 1000);
    }
}

// A finger presses the bonus button as the needle swings, at the frame rates a phone may run at:
// the coins paid are the figure the button showed at that moment, and the needle stops there.
TEST(ResultBonus, ThePayoutIsTheFigureTheButtonShowedWhenPressed) {
    for (float fps : {5.0f, 10.0f, 60.0f}) {
        for (int wait = 1; wait <= 13; wait += 3) {
            Screen::width = 1080;
            Screen::height = 1920;
            ResultFixture m;
            m.h.engine.fixedFrameTime = 1.0f / fps;
            UiSystem::Install(m.h.engine);
            m.EndBattle({50, 10}, 0, 5);
            m.h.Step(wait);
            WinGameBattleController* battle = m.Battle();
            // What the frame just drawn showed on the button.
            std::string shown = battle->textBonusCoin->text;
            ASSERT_EQ(shown.rfind("<sprite=0>", 0), 0u) << shown;
            int figure = std::stoi(shown.substr(10));
            float drawnAngle = battle->target->GetLocalEulerAngles().z;
            Vector2 at = battle->btnBonusReward->GetComponent<RectTransform>()->GetScreenRect().Center();
            Input::Queue(InputEvent::Pointer(InputEvent::Type::PointerDown, 0, at));
            m.h.Step();
            EXPECT_FLOAT_EQ(battle->target->GetLocalEulerAngles().z, drawnAngle) << "the needle stops at the press";
            Input::Queue(InputEvent::Pointer(InputEvent::Type::PointerUp, 0, at));
            m.h.Step();
            ASSERT_TRUE(m.h.RunUntil([&] { return battle->payout.paid; }, 5.0f)) << fps << " fps";
            EXPECT_EQ(m.Coins(), 5 + figure) << fps << " fps, pressed after " << wait << " frames on " << shown;
            EXPECT_EQ(battle->textBonusCoin->text, shown) << "the button keeps the figure it paid";
            Input::Reset();
        }
    }
}
