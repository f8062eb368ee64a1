// Offscreen screenshots of a Single and a Battle match in progress, HUD included, with the real
// renderer. The pictures land in the build folder (match_single.png, match_battle.png).
#include "content/match/ShotStage.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

float Luma(const Texture2D& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
}

// Mean luminance difference between two pictures inside a rectangle (fractions of the picture).
float Difference(const Texture2D& a, const Texture2D& b, float x0, float y0, float x1, float y1) {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(y0 * a.height); y < static_cast<int>(y1 * a.height); y++)
        for (int x = static_cast<int>(x0 * a.width); x < static_cast<int>(x1 * a.width); x++, n++)
            sum += std::abs(Luma(a, x, y) - Luma(b, x, y));
    return n ? static_cast<float>(sum / n) : 0.0f;
}

class MatchShot : public ::testing::Test {
protected:
    bool Play(GameMode mode, float seconds) {
        if (!stage.Open(mode, 600, true))
            return false;
        stage.h->RunFor(seconds);
        return true;
    }
    Texture2D Capture() { return stage.Capture(); }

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

    ShotStage stage;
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
