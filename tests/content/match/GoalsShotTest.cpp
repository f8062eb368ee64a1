// Offscreen screenshots of what tells a Single player their goal, with the real renderer: the way
// to the fortress shown from the start, the reminder that waits for points, the camera's beat on the
// fortress firing at the robot, the robot's distance counting down, the points lost when the fight
// begins, and the fight's weapon buttons with their glyphs beside a robot left in the clear. The
// pictures land in the build folder (goals_*.png).
#include "BossShotFixture.h"
#include "bossfight/robot/RobotUI.h"
#include "bossfight/weapons/Weapon.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/hud/MatchGoals.h"
#include "world/cameras/CustomIndicator.h"
#include "world/cameras/CustomOffscreenIndicator.h"

#include <algorithm>
#include <limits>

using bossshot::BossShot;
using bossshot::Changed;

namespace {

class GoalsShot : public BossShot {
protected:
    MatchGoals* Goals() const { return canvas->GetComponent<MatchGoals>(); }
    bool ReminderShown() const {
        return canvas->tutorials.ShownBanner() == HudTutorials::Banner::BuildFortress &&
               canvas->tutorials.tutorBuildFortress->IsActiveSelf();
    }
    // The number in "Robot 42 m from the fortress"; 0 once it stands at the fortress.
    int Metres() const {
        const std::string& text = Goals()->robotDistanceText->text;
        return text == MatchGoals::AT_FORTRESS_TEXT ? 0 : std::stoi(text.substr(6));
    }
    // The robot's drawn parts on the screen, in pixels.
    Rect RobotOnScreen() const {
        Camera* camera = Camera::Main();
        Vector2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
        for (MeshRenderer* r : robot->GetGameObject()->GetComponentsInChildren<MeshRenderer>()) {
            Bounds b = r->GetBounds();
            for (int i = 0; i < 8; i++) {
                Vector3 corner{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
                Vector3 s = camera->WorldToScreenPoint(corner);
                lo = glm::min(lo, Vector2{s.x, s.y});
                hi = glm::max(hi, Vector2{s.x, s.y});
            }
        }
        return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

// Far from the fortress at 0 points: the gold arrow at the screen's edge points the way and the
// reminder waits; the first points bring the reminder, handing them all over takes it away.
TEST_F(GoalsShot, TheWayToTheFortressShowsFromTheStartAndTheReminderWaitsForPoints) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    StartAt(fortress->GetTransform()->GetPosition() + Vector3{-70.0f, 0.0f, -80.0f});
    h->RunFor(1.0f);
    CustomOffscreenIndicator* arrow = Goals()->FortressArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(arrow->GetComponent<CanvasGroup>()->alpha, 1.0f);
    Vector3 at = arrow->indicator->GetTransform()->GetPosition();
    // Up and to the right of the hole, on the edge of the screen.
    EXPECT_GT(at.x, 0.5f * Screen::width);
    EXPECT_TRUE(at.x > 0.9f * Screen::width || at.y > 0.6f * Screen::height) << at.x << ", " << at.y;
    Transform* castle = arrow->GetTransform()->Find("Castle");
    ASSERT_NE(castle, nullptr) << "the castle glyph under the arrow";
    EXPECT_TRUE(castle->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FALSE(ReminderShown()) << "nothing to bring yet";
    Texture2D empty = Shot("goals_single_start.png");

    player->EatObstacles(6);
    h->RunFor(0.6f);
    EXPECT_TRUE(ReminderShown());
    Texture2D carrying = Shot("goals_single_points.png");
    // The reminder's band under the clock.
    EXPECT_GT(Difference(empty, carrying, 0.1f, 0.2f, 0.9f, 0.25f), 8.0f);

    player->GetTransform()->SetPosition(fortress->GetTransform()->GetPosition());
    ASSERT_TRUE(h->RunUntil([&] { return player->GetCurrentBuildPoint() == 0; }, 5.0f));
    h->RunFor(0.1f);
    EXPECT_FALSE(ReminderShown()) << "all handed over";
    EXPECT_TRUE(arrow->GetGameObject()->IsActiveInHierarchy()) << "the way stays shown";
}

// The robot lands and walks at the fortress: the camera turns to the fortress's fire for a beat,
// then the robot's distance counts down under the clock; the fight begins with points still
// carried, and the player is told they are lost; the weapon buttons carry glyphs and the robot's
// health panel keeps off the robot.
TEST_F(GoalsShot, TheFortressFiresOnCameraAndTheRobotsWalkAndTheLostPointsAreShown) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    fortress->currentSize = 3;
    bool beat = false;
    Connection c = GameManager::events.fortressFireShown.Connect([&](bool on) { beat = beat || on; });
    CallTheRobot();
    ASSERT_TRUE(h->RunUntil([&] { return beat; }, 20.0f));
    EXPECT_TRUE(gm->camController->GetCamera(1)->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(gm->isMove) << "the holes wait while the camera is away";
    // The robot walks: its distance to the fortress is shown and shrinks.
    h->RunFor(0.1f);
    ASSERT_TRUE(Goals()->IsRobotDistanceShown());
    int before = Metres();
    EXPECT_GT(before, 0);
    h->RunFor(1.1f);
    EXPECT_LT(Metres(), before) << "the robot closes in";
    EXPECT_EQ(Goals()->CalloutText(), MatchGoals::FIRE_TEXT);
    int flying = 0;
    for (Weapon* w : FindObjectsOfType<Weapon>())
        flying += w->GetGameObject()->IsActiveInHierarchy();
    EXPECT_GT(flying, 0) << "projectiles in the air";
    Shot("goals_fortress_fire.png");

    ASSERT_TRUE(h->RunUntil([&] { return gm->isMove && gm->startTimeCountIE.IsRunning(); }, 10.0f));
    EXPECT_FALSE(gm->camController->GetCamera(1)->GetGameObject()->IsActiveSelf());
    ASSERT_TRUE(Goals()->IsRobotDistanceShown()) << "still shown when it has reached the fortress";
    Shot("goals_robot_distance.png");

    player->EatObstacles(37);
    int carried = player->GetCurrentBuildPoint();
    ASSERT_GT(carried, 0);
    gm->StopPlaying();
    gm->FightPlayer();
    EXPECT_EQ(Goals()->CalloutText(), MatchGoals::LostText(carried));
    EXPECT_TRUE(Goals()->IsCalloutShown());
    EXPECT_FALSE(Goals()->IsRobotDistanceShown());
    h->RunFor(0.3f);
    Shot("goals_points_lost.png");
    ASSERT_TRUE(h->RunUntil(
        [&] { return Time::timeScale == 0.0f && canvas->weapons.buttonsFightRobot->IsActiveSelf(); }, 20.0f));
    Texture2D fight = Shot("goals_weapon_icons.png");
    // The robot's march at the hole: how near it is to kicking it.
    EXPECT_TRUE(Goals()->IsRobotDistanceShown());
    EXPECT_EQ(Goals()->robotDistanceText->text.find("from your hole") != std::string::npos, true)
        << Goals()->robotDistanceText->text;
    // Every offered button has its glyph in its kind's colour; the count stays its first text.
    for (int i = 0; i <= 3; i++) {
        Button* b = canvas->weapons.buttonsFight[static_cast<size_t>(i)].Get();
        Transform* icon = b->GetTransform()->Find("IconBacking");
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_TRUE(icon->GetGameObject()->IsActiveInHierarchy());
        // The glyph and the count side by side, the count whole inside its place.
        Text* count = canvas->weapons.buttonsFightText[static_cast<size_t>(i)].Get();
        Rect countRect = count->GetComponent<RectTransform>()->GetScreenRect();
        EXPECT_FALSE(Overlap(icon->GetGameObject()->GetComponent<RectTransform>()->GetScreenRect(), countRect)) << i;
        EXPECT_LE(count->GetPreferredSize().x, count->GetComponent<RectTransform>()->GetSize().x) << i;
        EXPECT_EQ(canvas->weapons.buttonsFightText[static_cast<size_t>(i)]->text.empty(), false);
        EXPECT_NE(canvas->weapons.buttonsFightText[static_cast<size_t>(i)]->text.find_first_of("0123456789"),
                  std::string::npos);
    }
    Rect panel = robot->robotUI->GetComponent<RectTransform>()->GetScreenRect();
    EXPECT_TRUE(robot->robotUI->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FALSE(Overlap(panel, RobotOnScreen())) << "the health panel stands clear of the robot";
    (void)fight;
}
