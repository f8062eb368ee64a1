// Offscreen screenshots of a Single and a Battle match in progress, HUD included, with the real
// renderer. The pictures land in the build folder (match_single.png, match_battle.png).
#include "MatchShotFixture.h"

namespace {

class MatchShot : public MatchShotFixture {
protected:
    // The picture with the HUD, then the same frame without it: the HUD must show where it stands.
    void Check(const char* file) {
        CanvasManager* hud = CanvasManager::instance.Get();
        ASSERT_NE(hud, nullptr);
        float scale = Time::timeScale;
        Time::timeScale = 0.0f; // the same frame twice
        Texture2D with = Capture();
        hud->GetGameObject()->SetActive(false);
        Texture2D without = Capture();
        hud->GetGameObject()->SetActive(true);
        Time::timeScale = scale;
        ASSERT_EQ(with.width, 360);
        ASSERT_EQ(with.height, 640);
        EXPECT_TRUE(WritePng(with, file));
        EXPECT_GT(Difference(with, without, 0.38f, 0.02f, 0.62f, 0.08f), 8.0f) << "the clock at the top";
        EXPECT_LT(Difference(with, without, 0.05f, 0.60f, 0.95f, 0.75f),
                  Difference(with, without, 0.38f, 0.02f, 0.62f, 0.08f))
            << "the middle of the field stays clear";
    }
};

} // namespace

TEST_F(MatchShot, SingleMatchInProgress) {
    if (!Play(GameMode::Single, 12.0f))
        GTEST_SKIP() << "no GL context";
    EXPECT_TRUE(GameManager::instance->isPlay);
    EXPECT_EQ(CanvasManager::instance->textTimeCount->text.substr(0, 2), "1:");
    Check("match_single.png");
}

TEST_F(MatchShot, BattleMatchInProgress) {
    if (!Play(GameMode::Battle, 12.0f))
        GTEST_SKIP() << "no GL context";
    EXPECT_TRUE(GameManager::instance->isPlay);
    EXPECT_TRUE(CanvasManager::instance->leaderBoardParent->IsActiveSelf());
    Check("match_battle.png");
}
