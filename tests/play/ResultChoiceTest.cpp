#include "play/ResultChoice.h"
#include "../screens/results/ResultFixture.h"

#include <gtest/gtest.h>

// The autopilot's answer: the plain reward, or with the bonus asked for, the video; a video that
// comes back unpaid leaves it the plain reward. It presses nothing while the video plays.
TEST(AutopilotResult, PlainUnlessTheBonusIsAskedAndThePlainAfterAFailedVideo) {
    struct Case {
        bool takeBonus;
        ShowResult video;
        int coins;
        bool bonusPaid;
    };
    for (Case c : {Case{false, ShowResult::Finished, 950, false}, Case{true, ShowResult::Finished, -1, true},
                   Case{true, ShowResult::Failed, 950, false}, Case{true, ShowResult::Skipped, 950, false}}) {
        ResultFixture m;
        m.EndBattle({85, 90, 10}, 3);
        LocalAdNetwork::Instance()->headlessOutcome = c.video;
        ResultChoice choice;
        choice.takeBonus = c.takeBonus;
        int presses = 0;
        for (int frame = 0; frame < 100 && !m.Battle()->payout.paid; frame++) {
            presses += choice.Answer(*m.canvas);
            m.h.Step(1);
        }
        WinGameBattleController* battle = m.Battle();
        ASSERT_TRUE(battle->payout.paid);
        EXPECT_EQ(battle->payout.bonus, c.bonusPaid);
        EXPECT_EQ(presses, c.takeBonus && !c.bonusPaid ? 2 : 1);
        int expected =
            c.coins >= 0 ? c.coins : static_cast<int>(WinGameController::Multiplied(battle->payout.multiplier, 950));
        EXPECT_EQ(m.Coins(), expected);
        EXPECT_FALSE(choice.Answer(*m.canvas)) << "nothing more to press once paid";
    }
}
