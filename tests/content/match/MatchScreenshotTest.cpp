// Offscreen screenshots of matches on the City, HUD included, with the real renderer: a Single and a
// Battle match in progress, a Battle at the edge of town, rivals off screen on one side, and the
// HUD over light pavement. The pictures land in the build folder (match_*.png).
#include "content/Content.h"
#include "content/city/CityLayout.h"
#include "content/city/CityScene.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEventPump.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "match/flow/GameManager.h"
#include "play/Autopilot.h"
#include "screens/hud/CanvasManager.h"
#include "support/Harness.h"
#include "world/cameras/CustomIndicator.h"
#include "world/cameras/CustomOffscreenIndicator.h"
#include "world/opponents/HoleOpponentController.h"
#include "world/player/PlayerController.h"
#include "world/pools/PoolingTexts.h"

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
    void TearDown() override {
        h.reset();
        window.Close();
        Network::Force(std::nullopt);
    }

    bool Play(GameMode mode, float seconds, bool autopilot = true) {
        Window::Options options;
        options.width = 360;
        options.height = 640;
        options.hidden = true;
        options.resizable = false;
        h = std::make_unique<Harness>();
        if (!window.Open(options))
            return false;
        Screen::width = 360;
        Screen::height = 640;
        h->engine.AddSystem<WindowEventPump>(&window);
        renderer = h->engine.AddSystem<RenderSystem>(&window);
        renderer->present = false;
        if (!renderer->IsReady())
            return false;
        renderer->AddOverlaySource(UiSystem::Install(h->engine));
        PhysicsWorld::Install(h->engine);
        TweenSystem::Install(h->engine);
        CameraSystem::Install(h->engine);
        Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        h->prefs.SetInt("CURRENT_MODE", static_cast<int>(mode));
        RegisterContent();
        {
            BuildScope scope;
            CityScene::Build();
            if (autopilot)
                GameObject::Create("Autopilot")->AddComponent<Autopilot>();
        }
        h->RunFor(seconds);
        return true;
    }

    Texture2D Capture() {
        renderer->RequestCapture();
        h->Step(1);
        const Texture2D* image = renderer->GetCapture();
        return image ? *image : Texture2D{};
    }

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

    // Starts the clock as the first drag would, and puts the player's hole at `at`.
    void StartAt(const Vector3& at) {
        CanvasManager::instance->StartTutorMove(false, true);
        GameManager::GetPlayer()->GetTransform()->SetPosition(at);
    }

    // The mean luminance inside a rectangle (fractions of the picture, y from the top).
    static float MeanLuma(const Texture2D& image, float x0, float y0, float x1, float y1) {
        double sum = 0;
        int n = 0;
        for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); y++)
            for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); x++, n++)
                sum += Luma(image, x, y);
        return n ? static_cast<float>(sum / n) : 0.0f;
    }

    Window window;
    std::unique_ptr<Harness> h;
    RenderSystem* renderer = nullptr;
};

} // namespace

TEST_F(MatchShot, SingleMatchInProgress) {
    if (!Play(GameMode::Single, 6.0f))
        GTEST_SKIP() << "no GL context";
    EXPECT_TRUE(GameManager::instance->isPlay);
    EXPECT_EQ(CanvasManager::instance->textTimeCount->text.substr(0, 2), "1:");
    Check("match_single.png");
}

TEST_F(MatchShot, BattleMatchInProgress) {
    if (!Play(GameMode::Battle, 6.0f))
        GTEST_SKIP() << "no GL context";
    EXPECT_TRUE(GameManager::instance->isPlay);
    EXPECT_TRUE(CanvasManager::instance->leaderBoardParent->IsActiveSelf());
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
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = static_cast<int>(0.25f * shot.height); y < static_cast<int>(0.32f * shot.height); y++)
        for (int x = 20; x < 120; x++, n++) {
            const uint8_t* px = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
            r += px[0];
            g += px[1];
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
