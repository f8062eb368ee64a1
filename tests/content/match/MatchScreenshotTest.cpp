// Offscreen screenshots of matches on the City, HUD included, with the real renderer: a Single and a
// Battle match in progress, a Battle at the edge of town, rivals off screen on one side, and the
// HUD over light pavement. The pictures land in the build folder (match_*.png).
#include "MatchShotFixture.h"
#include "content/city/CityLayout.h"
#include "world/cameras/CustomIndicator.h"
#include "world/cameras/CustomOffscreenIndicator.h"
#include "world/opponents/HoleOpponentController.h"
#include "world/player/PlayerController.h"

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
    if (!Play(GameMode::Single, 6.0f))
        GTEST_SKIP() << "no GL context";
    EXPECT_TRUE(GameManager::instance->isPlay);
    EXPECT_EQ(CanvasManager::instance->status.textTimeCount->text.substr(0, 2), "1:");
    Check("match_single.png");
}

TEST_F(MatchShot, BattleMatchInProgress) {
    if (!Play(GameMode::Battle, 6.0f))
        GTEST_SKIP() << "no GL context";
    EXPECT_TRUE(GameManager::instance->isPlay);
    EXPECT_TRUE(CanvasManager::instance->leaderboard.leaderBoardParent->IsActiveSelf());
    Check("match_battle.png");
}

// Steered to the north edge of town: the view beyond it is the quay, the sea and the far hills, not
// an empty plain, and the hole stays on the town's ground.
TEST_F(MatchShot, BattleAtTheEdgeOfTown) {
    if (!Play(GameMode::Battle, 2.0f, false))
        GTEST_SKIP() << "no GL context";
    StartAt({10.0f, 0.0f, CityLayout::HALF_SIZE - 4.0f});
    h->RunFor(2.5f);
    PlayerController* player = GameManager::GetPlayer();
    Vector3 p = player->GetTransform()->GetPosition();
    EXPECT_LE(p.z + player->OpeningRadius(), CityLayout::HALF_SIZE + 0.01f);
    Texture2D shot = Capture();
    ASSERT_EQ(shot.width, 360);
    EXPECT_TRUE(WritePng(shot, "match_edge.png"));
    // The top of the view looks out over the water: bluish, not the grass of an endless lawn.
    double r = 0, b = 0;
    int n = 0;
    for (int y = static_cast<int>(0.25f * shot.height); y < static_cast<int>(0.32f * shot.height); y++)
        for (int x = 20; x < 120; x++, n++) {
            const uint8_t* px = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
            r += px[0];
            b += px[2];
        }
    EXPECT_GT(b / n, r / n + 20) << "water beyond the edge";
}

// Four rivals off the right of the screen: their arrows stand apart along the right edge.
TEST_F(MatchShot, RivalsOffScreenOnOneSide) {
    if (!Play(GameMode::Battle, 2.0f, false))
        GTEST_SKIP() << "no GL context";
    StartAt({-40.0f, 0.0f, 0.0f});
    std::vector<CustomOffscreenIndicator*> arrows;
    int i = 0;
    for (auto& ref : GameManager::instance->holes) {
        auto* rival = dynamic_cast<HoleOpponentController*>(ref.Get());
        if (!rival)
            continue;
        // Four to the east at nearly the same height on the screen, the others far to the west.
        bool east = i++ < 4;
        rival->GetTransform()->SetPosition(east ? Vector3{40.0f, 0.0f, -4.0f + 3.0f * i}
                                                : Vector3{-90.0f, 0.0f, 80.0f});
        if (east)
            arrows.push_back(rival->GetIndicatorTarget());
    }
    h->RunFor(1.0f);
    Texture2D shot = Capture();
    EXPECT_TRUE(WritePng(shot, "match_rivals_side.png"));
    ASSERT_EQ(arrows.size(), 4u);
    for (size_t a = 0; a < arrows.size(); a++) {
        Vector3 pa = arrows[a]->indicator->GetTransform()->GetPosition();
        EXPECT_GT(pa.x, 0.8f * Screen::width) << "on the right edge";
        for (size_t b = 0; b < a; b++) {
            Vector3 pb = arrows[b]->indicator->GetTransform()->GetPosition();
            EXPECT_GE(std::abs(pa.y - pb.y), arrows[a]->spacing * Screen::height / 1920.0f - 0.5f)
                << a << " and " << b << " overlap";
        }
    }
}

// Over the light pavement of the plaza: the leaderboard's backing, the clock and the floating texts
// stay dark-edged and readable.
TEST_F(MatchShot, TheHudReadsOverLightPavement) {
    if (!Play(GameMode::Battle, 2.0f, false))
        GTEST_SKIP() << "no GL context";
    StartAt({6.0f, 0.0f, -6.0f});
    h->RunFor(2.0f);
    // A swallow's texts, as the player sees them after eating something.
    PlayerController* player = GameManager::GetPlayer();
    player->EatObstacles(3);
    h->RunFor(0.15f);
    float scale = Time::timeScale;
    Time::timeScale = 0.0f;
    Texture2D with = Capture();
    CanvasManager::instance->GetGameObject()->SetActive(false);
    Texture2D without = Capture();
    CanvasManager::instance->GetGameObject()->SetActive(true);
    Time::timeScale = scale;
    EXPECT_TRUE(WritePng(with, "match_pavement.png"));
    // The leaderboard (top right) sits on a dark backing over the light ground.
    float boardWith = MeanLuma(with, 0.62f, 0.10f, 0.97f, 0.25f);
    float boardWithout = MeanLuma(without, 0.62f, 0.10f, 0.97f, 0.25f);
    EXPECT_GT(boardWithout, 140.0f) << "the ground there is light";
    EXPECT_LT(boardWith, boardWithout - 60.0f) << "the board darkens what is behind it";
}
