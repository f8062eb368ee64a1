#include "CityMatch.h"
#include "engine/core/DeveloperMode.h"

#include "content/city/CityLayout.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/SwallowLedger.h"
#include "world/hole/Obstacle.h"

#include <gtest/gtest.h>
#include <set>

namespace {
std::vector<Ref<Obstacle>> AllObstacles() {
    std::vector<Ref<Obstacle>> out;
    for (Obstacle* o : FindObjectsOfType<Obstacle>())
        out.emplace_back(o);
    return out;
}
} // namespace

// With the half-time dialog open no hole moves, claims, eats or scores, the rivals included; the
// objects already on their way down are counted once play resumes.
TEST(CityMatch, EveryHoleStandsStillWhileTheHalfTimeDialogIsOpen) {
    CityMatch m(GameMode::Battle);
    SwallowLedger ledger;
    ledger.Listen(*m.gm);
    m.StartClock({1.0f, 0.3f});
    ASSERT_TRUE(m.gm->isPlay);
    std::vector<Ref<Obstacle>> obstacles = AllObstacles();
    ASSERT_TRUE(m.h.RunUntil(
        [&] {
            ledger.Observe(obstacles);
            return m.canvas->dialogs.dialogHalfTime->IsActiveSelf();
        },
        60.0f));
    std::vector<HoleController*> holes = m.Holes();
    ASSERT_EQ(holes.size(), 9u);
    std::vector<int> scores;
    std::vector<Vector3> places;
    int rivalsScored = 0;
    for (HoleController* hole : holes) {
        scores.push_back(hole->score);
        places.push_back(hole->GetTransform()->GetPosition());
        rivalsScored += hole->holeIndex != 0 && hole->score > 0;
    }
    ASSERT_GT(rivalsScored, 0) << "the rivals played the first half";
    int counted = ledger.Counts().counted;

    for (int second = 0; second < 15; second++) {
        m.h.RunFor(1.0f);
        ledger.Observe(obstacles);
        for (size_t i = 0; i < holes.size(); i++) {
            SCOPED_TRACE(holes[i]->GetPlayerName());
            EXPECT_EQ(holes[i]->score, scores[i]) << "after " << second + 1 << " s of the dialog";
            EXPECT_LT(Vec3::Distance(holes[i]->GetTransform()->GetPosition(), places[i]), 0.05f);
        }
    }
    EXPECT_TRUE(m.canvas->dialogs.dialogHalfTime->IsActiveSelf());
    EXPECT_EQ(ledger.Counts().counted, counted) << "no object is counted during the break";

    m.canvas->dialogs.btnHalfTimeCancel->onClick.Invoke();
    m.h.RunFor(5.0f);
    int moved = 0, scored = 0;
    for (size_t i = 0; i < holes.size(); i++) {
        moved += Vec3::Distance(holes[i]->GetTransform()->GetPosition(), places[i]) > 1.0f;
        scored += holes[i]->score > scores[i];
    }
    EXPECT_GT(moved, 1) << "play resumes for every hole";
    EXPECT_GT(scored, 0);
}

// Steered into the edge of the town, or along it into a corner, the hole's whole opening stays on
// the town's ground; so do the rivals' openings meanwhile.
TEST(CityMatch, AHoleSteeredAtTheEdgeForTwentySecondsStaysInside) {
    struct Case {
        const char* what;
        GameMode mode;
        Vector2 stick;
    };
    for (Case c : {Case{"east", GameMode::Single, {1.0f, 0.0f}}, Case{"north", GameMode::Single, {0.0f, 1.0f}},
                   Case{"into the south-west corner", GameMode::Battle, {-0.7f, -0.7f}}}) {
        SCOPED_TRACE(c.what);
        CityMatch m(c.mode);
        m.StartClock(c.stick);
        PlayerController* player = m.Player();
        ASSERT_NE(player, nullptr);
        float worst = -1000.0f; // how far the furthest opening edge came past the town's edge
        float reached = 0.0f;   // how close the player's hole came to the edge
        for (int frame = 0; frame < 20 * 50; frame++) {
            m.Push(c.stick);
            m.h.Step(1);
            for (HoleController* hole : m.Holes()) {
                if (!hole->GetGameObject()->IsActiveInHierarchy())
                    continue;
                Vector3 p = hole->GetTransform()->GetPosition();
                float out = std::max(std::abs(p.x), std::abs(p.z)) + hole->OpeningRadius() - CityLayout::HALF_SIZE;
                worst = std::max(worst, out);
                if (hole == player)
                    reached = std::max(reached, out);
            }
        }
        EXPECT_LE(worst, 0.01f) << "an opening crossed the edge of town";
        EXPECT_GT(reached, -0.5f) << "the player's hole did reach the edge";
    }
}

// The points carried in Single float over the player's hole wherever it goes on the screen.
TEST(CityMatch, ThePointsLabelFollowsTheHole) {
    CityMatch m(GameMode::Single);
    m.StartClock({1.0f, 0.0f});
    Text* label = m.canvas->status.currentPointText.Get();
    ASSERT_TRUE(label->GetGameObject()->IsActiveInHierarchy());
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto expected = [&] {
        PlayerController* p = m.Player();
        Vector3 above = p->GetTransform()->GetPosition() + Vec3::up * (0.8f * p->GetSize());
        return Vector2(camera->WorldToScreenPoint(above));
    };
    Vector2 start = Vector2(label->GetTransform()->GetPosition());
    for (Vector2 stick : {Vector2{1.0f, 0.0f}, Vector2{0.0f, -1.0f}}) {
        m.Push(stick);
        m.h.RunFor(2.0f);
        // Let go and let the label settle on the standing hole.
        m.canvas->status.joystick->PointerUp(1);
        m.h.RunFor(1.5f);
        Vector2 at = Vector2(label->GetTransform()->GetPosition());
        EXPECT_LT(glm::length(at - expected()), 12.0f) << "label at " << at.x << ", " << at.y;
        EXPECT_GT(at.x, 0.0f);
        EXPECT_LT(at.x, static_cast<float>(Screen::width));
    }
    EXPECT_GT(glm::length(Vector2(label->GetTransform()->GetPosition()) - start), 1.0f) << "it left its first place";
}

// The frames-per-second label is a development aid: off in a match until F3, and F3 again hides it.
TEST(CityMatch, TheFramesPerSecondLabelShowsOnlyWithF3) {
    CityMatch m(GameMode::Battle);
    InputSystem::Install(m.h.engine);
    DeveloperMode::Set(true);
    m.h.RunFor(2.0f);
    EXPECT_FALSE(m.canvas->IsFpsShown());
    for (bool shown : {true, false}) {
        Input::Queue(InputEvent::Key(KeyCode::F3, true));
        m.h.Step();
        Input::Queue(InputEvent::Key(KeyCode::F3, false));
        m.h.RunFor(1.2f);
        EXPECT_EQ(m.canvas->IsFpsShown(), shown);
        if (shown) {
            EXPECT_EQ(m.canvas->development.textFps->text.rfind("FPS: ", 0), 0u) << m.canvas->development.textFps->text;
        }
    }
    Input::Reset();
}

// Eight rivals drawn from the names list: never two of one name, whatever the seed.
TEST(CityMatch, TwoRivalsNeverShareAName) {
    for (int seed = 1; seed <= 6; seed++) {
        CityMatch m(GameMode::Battle, seed);
        m.h.Step(2);
        std::set<std::string> names;
        std::vector<HoleController*> holes = m.Holes();
        ASSERT_EQ(holes.size(), 9u);
        for (HoleController* hole : holes)
            names.insert(hole->GetPlayerName());
        EXPECT_EQ(names.size(), holes.size()) << "seed " << seed;
    }
}
