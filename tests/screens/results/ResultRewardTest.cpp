#include "ResultFixture.h"

#include <gtest/gtest.h>

// Single pays for the share of the robot's health destroyed, times 500 per saved robot level (a kill
// has already advanced the level when the dialog opens).
TEST(SingleResult, PaysTheDamageShareScaledByTheRobotLevel) {
    struct Case {
        float health, maxHealth;
        int savedLevel;
        const char* damage;
        int reward;
        bool won;
    };
    for (Case c : {Case{0, 800, 2, "100%", 1000, true}, Case{200, 800, 3, "75%", 1125, false},
                   Case{800, 800, 1, "0%", 0, false}, Case{-50, 800, 4, "100%", 2000, true}}) {
        ResultFixture m;
        m.h.prefs.SetInt("TUTOR_UPGRADE_COUNT", 2);
        m.EndSingle(c.health, c.maxHealth, c.savedLevel, 40);
        WinGameSingleController* single = m.Single();
        ASSERT_TRUE(single->dialogSingleWin->IsActiveSelf());
        EXPECT_EQ(single->textDamage->text, c.damage) << c.health;
        EXPECT_EQ(single->reward, c.reward) << c.health;
        EXPECT_EQ(single->textCoin->text, "<sprite=0> " + std::to_string(c.reward));
        EXPECT_EQ(m.Sounds("Win"), c.won ? 1 : 0);
        EXPECT_EQ(m.Sounds("Lose"), c.won ? 0 : 1);
        const Sprite* ribbon = SpriteSheet::Default().Get(c.won ? single->ribbonDefeatRobot : single->ribbonDefeated);
        EXPECT_EQ(single->ribbon->sprite, ribbon);
        EXPECT_EQ(single->textRibbon->text, c.won ? single->ribbonDefeatRobotText : single->ribbonDefeatedText);
        // A win starts the upgrade tutorial's count again; a loss makes the tutorial due.
        EXPECT_EQ(m.h.prefs.GetInt("TUTOR_UPGRADE_COUNT"), c.won ? 0 : 2);
        EXPECT_EQ(m.h.prefs.GetInt("TUTOR_UPGRADE"), c.won ? 0 : 1);

        single->btnNoThanks->onClick.Invoke();
        EXPECT_EQ(m.Coins(), 40 + c.reward) << "saved at once, before the count shows it";
        EXPECT_FALSE(single->btnNoThanks->interactable);
        EXPECT_FALSE(single->btnBonusReward->interactable);
    }
}

// Until the robot arrives a Single match ends on an untouched robot: nothing is paid.
TEST(SingleResult, TheRobotStandInPaysNothing) {
    ResultFixture m;
    m.Build(GameMode::Single);
    m.gm->EndMatch();
    EXPECT_EQ(m.Single()->reward, 0);
    EXPECT_EQ(m.Single()->textDamage->text, "0%");
}

// Battle pays the rank's reward (the table's last entry for every rank below it) plus 50 per kill.
TEST(BattleResult, PaysByRankPlusFiftyPerKill) {
    struct Case {
        std::vector<int> scores;
        int kills;
        int rank;
        int reward;
    };
    const std::vector<int> eight{90, 80, 70, 60, 50, 40, 30, 20};
    auto withPlayer = [&](int score) {
        std::vector<int> s{score};
        s.insert(s.end(), eight.begin(), eight.end());
        return s;
    };
    for (const Case& c :
         {Case{withPlayer(85), 3, 2, 950}, Case{withPlayer(35), 0, 7, 200}, Case{withPlayer(99), 0, 1, 1000},
          Case{withPlayer(55), 1, 5, 250}, Case{withPlayer(45), 2, 6, 300}, Case{withPlayer(1), 0, 9, 200}}) {
        ResultFixture m;
        m.EndBattle(c.scores, c.kills, 7);
        WinGameBattleController* battle = m.Battle();
        ASSERT_TRUE(battle->dialogBattleWin->IsActiveSelf());
        EXPECT_EQ(m.holes[0]->rank, c.rank);
        EXPECT_EQ(battle->reward, c.reward) << "rank " << c.rank;
        EXPECT_EQ(battle->textCoin->text, "<sprite=0> " + std::to_string(c.reward));
        EXPECT_EQ(battle->textScore->text, std::to_string(c.scores[0]));
        EXPECT_EQ(battle->textKill->text, std::to_string(c.kills));
        EXPECT_FALSE(battle->textEatenBy->GetGameObject()->IsActiveSelf()) << "the clock ended it";
        battle->btnNoThanks->onClick.Invoke();
        EXPECT_EQ(m.Coins(), 7 + c.reward);
    }
}

// The match ends once: a second end neither reopens the dialog's sums nor counts the kills again.
TEST(BattleResult, ASecondEndChangesNothing) {
    ResultFixture m;
    m.EndBattle({85, 90, 10}, 3);
    ASSERT_EQ(m.Battle()->reward, 950);
    int overs = 0;
    Connection c = GameManager::events.over.Connect([&] { overs++; });
    m.gm->EndMatch();
    m.Battle()->SetReward();
    EXPECT_EQ(overs, 0);
    EXPECT_EQ(m.Battle()->reward, 950);
    EXPECT_EQ(m.h.log.Count("The match is already over"), 1);
}

// Eaten in Battle: the dialog names the hole that ate the player's, and the final leaderboard and
// the dialog show the scores as they were when the match ended, whatever happens behind them.
TEST(BattleResult, BeingEatenNamesTheEaterAndTheScoresHoldStill) {
    ResultFixture m;
    m.BuildBoard({20, 10, 30, 5});
    m.h.Step(1); // the holes start
    m.holes[0]->kill = 1;
    m.gm->curTime = 40;
    // Hole 2, five times the player's size, stands over it: its next frame eats the player's hole.
    Transform* eater = m.holes[2]->GetTransform();
    eater->SetLocalScale(m.holes[0]->GetTransform()->GetLocalScale() * 5.0f);
    eater->SetPosition(m.holes[0]->GetTransform()->GetPosition());
    m.holes[2]->otherHole = m.holes[0];
    m.h.Step(1);
    WinGameBattleController* battle = m.Battle();
    ASSERT_TRUE(battle->dialogBattleWin->IsActiveSelf());
    EXPECT_EQ(m.holes[0]->eatenBy.Get(), m.holes[2]);
    ASSERT_TRUE(battle->textEatenBy->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(battle->textEatenBy->text, "Eaten by <color=#ffb800>Bot2</color>");
    EXPECT_EQ(m.Sounds("Lose"), 1);
    int eaterScore = m.holes[2]->score;
    EXPECT_GT(eaterScore, 30) << "the eater took the player's hole";
    EXPECT_EQ(m.canvas->leaderboard.holeNamesFinal[0]->text, "<color=#ffb800>Bot2</color>");
    EXPECT_EQ(m.canvas->leaderboard.holePointsFinal[0]->text, std::to_string(eaterScore));
    EXPECT_EQ(battle->textScore->text, "20");
    EXPECT_EQ(battle->textKill->text, "1");

    // The holes left on the ground play on behind the dialog.
    m.holes[1]->EatObstacles(500);
    m.holes[0]->score = 999;
    m.h.Step(1);
    EXPECT_EQ(m.canvas->leaderboard.holeNamesFinal[0]->text, "<color=#ffb800>Bot2</color>");
    EXPECT_EQ(m.canvas->leaderboard.holePointsFinal[0]->text, std::to_string(eaterScore));
    EXPECT_EQ(m.canvas->leaderboard.holePointsFinal[1]->text, "20");
    EXPECT_EQ(battle->textScore->text, "20");
    EXPECT_EQ(m.gm->Result().player.score, 20);
}

// After a payout the dialog waits three seconds of game time, closes and the home scene loads.
TEST(BattleResult, ThePayoutReturnsHomeThreeSecondsLater) {
    ResultFixture m;
    m.EndBattle({50, 10}, 0);
    m.Battle()->btnNoThanks->onClick.Invoke();
    m.h.RunFor(2.9f);
    EXPECT_TRUE(m.Battle()->dialogBattleWin->IsActiveSelf());
    EXPECT_FALSE(m.h.log.Contains("LOAD SCENE Gameplay"));
    m.h.RunFor(0.2f);
    EXPECT_FALSE(m.Battle()->dialogBattleWin->IsActiveSelf());
    EXPECT_TRUE(m.h.log.Contains("LOAD SCENE Gameplay"));
}

// A reward that would carry the balance past the largest int stops there, with an error line.
TEST(BattleResult, ARewardNeverWrapsTheBalance) {
    ResultFixture m;
    m.EndBattle({50, 10}, 0, INT_MAX - 100);
    m.Battle()->btnNoThanks->onClick.Invoke();
    EXPECT_EQ(m.Coins(), INT_MAX);
    EXPECT_TRUE(m.h.log.ContainsSubstring("The coins balance stops at 2147483647"));
}
