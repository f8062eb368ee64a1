/*
 * Plays short stretches of a match through PlayerFixture and checks what the player's hole does:
 * steering, hiding blockers from the camera, growing, scoring, the tutorial arrow, being eaten and
 * the video reward. Each test builds its own fixture and first runs time past the opening, because
 * before that the camera, joystick and starting level are not settled. It then pushes the stick or
 * calls the controller directly, steps the harness so that the effects can happen, and reads the
 * result from the manager, canvas, pools and sound counts.
 */
#include "PlayerFixture.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/audio/MusicsManager.h"
#include "world/hole/SwallowNames.h"
#include "world/pools/PoolingTexts.h"

#include "screens/results/WinGameBattleController.h"
#include <algorithm>

#include <gtest/gtest.h>

namespace {
int ActiveTexts(PoolingObject* pool, const std::string& text) {
    int n = 0;
    // Inactive entries are passed over before their text is read, so a label left from earlier use
    // is not counted. An active entry must carry a Text component.
    for (auto& go : pool->pooledObjects)
        if (go->IsActiveSelf() && go->GetComponent<Text>()->text == text)
            n++;
    return n;
}
} // namespace

TEST(PlayerSteering, TheFirstPushStartsTheClockAndLettingGoBringsThePromptBack) {
    PlayerFixture f;
    ASSERT_NE(f.player, nullptr);
    f.PastOpening();
    ASSERT_TRUE(f.canvas->GetTutorMove());
    Vector3 start = f.player->GetTransform()->GetPosition();
    f.Push({1.0f, 0.0f});
    f.h.Step(2);
    EXPECT_TRUE(f.gm->isPlay) << "the first push starts the clock";
    EXPECT_EQ(f.gm->curTime, 119);
    EXPECT_FALSE(f.canvas->GetTutorMove());
    f.h.RunFor(0.5f);
    Vector3 moved = f.player->GetTransform()->GetPosition();
    EXPECT_GT(moved.x - start.x, 1.0f) << "the hole moves along +X";
    // A push along X must not leak into Z, and the height is held to a tighter tolerance because
    // moving must leave it unchanged.
    EXPECT_NEAR(moved.z, start.z, 0.05f);
    EXPECT_NEAR(moved.y, start.y, 0.001f) << "the hole never sinks";

    f.Release();
    f.h.Step(2);
    EXPECT_TRUE(f.canvas->GetTutorMove()) << "letting go during play brings the hand back";
    // Measured two steps after the release, so the steps that handle the release itself do not
    // count as drift.
    Vector3 still = f.player->GetTransform()->GetPosition();
    f.h.RunFor(0.3f);
    EXPECT_NEAR(glm::length(f.player->GetTransform()->GetPosition() - still), 0.0f, 0.01f);

    int clock = f.gm->curTime;
    // A copy of the countdown's handle, kept so that its state can be compared with that of the
    // manager's handle after the second push.
    RoutineHandle before = f.gm->startTimeCountIE;
    f.Push({0.0f, 1.0f});
    f.h.Step(2);
    EXPECT_FALSE(f.canvas->GetTutorMove());
    EXPECT_EQ(f.gm->curTime, clock) << "pushing again does not restart the clock";
    EXPECT_EQ(f.gm->startTimeCountIE.State(), before.State());
}

TEST(PlayerSteering, WithoutNetworkAPushOpensThePanelAndTheHoleStays) {
    PlayerFixture f;
    f.PastOpening();
    // Cut only after the opening has run with a network, so the panel must come from the push and
    // not from the start of the match.
    Network::Force(NetworkReachability::NotReachable);
    Vector3 start = f.player->GetTransform()->GetPosition();
    f.Push({1.0f, 0.0f});
    f.h.RunFor(0.5f);
    EXPECT_TRUE(f.canvas->dialogs.panelNoInternet->IsActiveSelf());
    EXPECT_TRUE(f.h.log.Contains("Error. Check internet connection!"));
    EXPECT_FALSE(f.gm->isPlay);
    EXPECT_NEAR(glm::length(f.player->GetTransform()->GetPosition() - start), 0.0f, 0.01f);
}

TEST(PlayerCamera, ATallBlockerTurnsSeeThroughAndBack) {
    PlayerFixture f;
    f.h.RunFor(2.0f); // the camera has glided in
    VirtualCamera* cam = f.gm->cam.Get();
    ASSERT_NE(cam, nullptr);
    Vector3 p = f.player->GetTransform()->GetPosition();
    Vector3 c = cam->GetTransform()->GetPosition();
    // The box stands 30% of the way from the hole to the camera. It is centred on the ground, so
    // half of its 30 hole sizes, that is 15, rises above it.
    Vector3 between = p + (c - p) * 0.3f;
    float s = f.player->GetSize();
    Obstacle* tall = f.Box(Vector3{between.x, 0.0f, between.z}, Vector3{3.0f, 30.0f * s, 3.0f});
    Obstacle* low = f.Box(Vector3{p.x, 0.0f, p.z + (c.z - p.z) * 0.15f}, Vector3{0.5f, 0.4f, 0.5f});
    f.h.Step(2);
    EXPECT_TRUE(tall->GetInvisible());
    EXPECT_FALSE(low->GetInvisible()) << "a small, low box in the way stays opaque";
    auto* renderer = tall->GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->GetSharedMaterial(), f.player->obstacleInvisibleMat);

    // Sixty units to the side takes the box out of the view of the hole without destroying it, so
    // its own material can be seen to return.
    tall->GetTransform()->SetPosition(Vector3{between.x + 60.0f, 0.0f, between.z});
    f.h.Step(2);
    EXPECT_FALSE(tall->GetInvisible()) << "back once nothing hides the hole";
    EXPECT_EQ(renderer->GetSharedMaterial(), tall->obstacleMat);
}

// Either measure alone is enough: a narrow tower that is tall, or a low block that is wide.
TEST(PlayerCamera, ABlockerTallOrWideEnoughAloneTurnsSeeThrough) {
    PlayerFixture f;
    f.h.RunFor(2.0f);
    VirtualCamera* cam = f.gm->cam.Get();
    ASSERT_NE(cam, nullptr);
    Vector3 p = f.player->GetTransform()->GetPosition();
    Vector3 c = cam->GetTransform()->GetPosition();
    float s = f.player->GetSize();
    struct Case {
        const char* what;
        float along;  // where it stands on the way from the hole to the camera, as a share of it
        Vector3 size; // in hole sizes; boxes stand half sunk, so the top is at half the height
        bool tall;
    };
    // The low block stands nearer the hole, at 0.1 of the way instead of 0.3, because the line to
    // the camera climbs with distance and would pass over a low box further out. The sizes are
    // multiplied by the hole's size, so the cases hold for whatever size the hole starts with.
    for (Case k : {Case{"narrow tall tower", 0.3f, {0.4f, 12.0f, 0.4f}, true},
                   Case{"wide low block", 0.1f, {3.0f, 3.0f, 0.8f}, false}}) {
        SCOPED_TRACE(k.what);
        Vector3 at = p + (c - p) * k.along;
        Obstacle* blocker = f.Box(Vector3{at.x, 0.0f, at.z}, k.size * s);
        f.h.Step(2);
        // These checks guard the test itself: each blocker must pass one limit and miss the other
        // (1.5 hole sizes for the size, 2 for the height), otherwise the result would not show
        // which rule applied.
        if (k.tall) {
            ASSERT_LT(blocker->GetSize(), 1.5f * s) << "too wide to show the tall rule alone";
            ASSERT_GT(blocker->GetHeight(), 2.0f * s);
        } else {
            ASSERT_GT(blocker->GetSize(), 1.5f * s);
            ASSERT_LT(blocker->GetHeight(), 2.0f * s) << "too tall to show the wide rule alone";
        }
        EXPECT_TRUE(blocker->GetInvisible());
        EXPECT_EQ(blocker->GetComponent<MeshRenderer>()->GetSharedMaterial(), f.player->obstacleInvisibleMat);
        // Removed at once and followed by two steps, so the next case starts without this blocker
        // in the view.
        Object::DestroyImmediate(blocker->GetGameObject());
        f.h.Step(2);
    }
}

// A tall blocker hides the hole whether it rests on the ground or is already sinking into a
// rival's opening (its layer then is the claimed one).
TEST(PlayerCamera, ABlockerBeingSwallowedByARivalStillTurnsSeeThrough) {
    PlayerFixture f;
    f.h.RunFor(2.0f);
    VirtualCamera* cam = f.gm->cam.Get();
    ASSERT_NE(cam, nullptr);
    Vector3 p = f.player->GetTransform()->GetPosition();
    Vector3 c = cam->GetTransform()->GetPosition();
    Vector3 between = p + (c - p) * 0.3f;
    float s = f.player->GetSize();
    Obstacle* tower = f.Box(Vector3{between.x, 0.0f, between.z}, Vector3{3.0f, 30.0f * s, 3.0f});
    f.h.Step(1);
    // Box() puts its object on the ordinary obstacle layer, so the claimed layer is set by hand
    // after one step, as if a rival had caught a standing tower.
    tower->GetGameObject()->layer = Layers::NameToLayer(SwallowNames::OBSTACLE_IN_HOLE_LAYER);
    f.h.Step(2);
    EXPECT_TRUE(tower->GetInvisible());
    EXPECT_EQ(tower->GetComponent<MeshRenderer>()->GetSharedMaterial(), f.player->obstacleInvisibleMat);
}

TEST(PlayerGrowth, FreeSizeUpJumpsToALaterThreshold) {
    PlayerFixture f;
    f.h.RunFor(2.0f);
    // Thresholds are replaced after the opening so that the numbers below are known. The level is
    // the number of thresholds reached: 15 points pass only 10, which is level 1.
    f.player->sizes = {10, 30, 60};
    f.player->factors = {1.2f, 1.2f, 1.2f};
    f.player->SetScore(15);
    f.player->CheckSize();
    f.h.RunFor(0.6f);
    ASSERT_EQ(f.player->curSize, 1);
    // From level 1 the score goes to the threshold at index 2, which is 60, and passes over 30 on
    // the way. That reaches all three thresholds, hence level 3 below.
    f.player->FreeSizeUp(1.5f);
    EXPECT_EQ(f.player->score, 60);
    f.h.RunFor(0.6f);
    EXPECT_EQ(f.player->curSize, 3);
    // From level 3 there is no later threshold, so the score must neither rise nor read past the
    // end of the list.
    f.player->FreeSizeUp(1.5f);
    EXPECT_EQ(f.player->score, 60) << "at the last level it stays at the last threshold";
}

TEST(PlayerGrowth, ANewLevelShowsSizeUpOnceAndASameLevelGainIsSilent) {
    PlayerFixture f;
    f.h.RunFor(2.0f);
    f.player->sizes = {10, 30, 60};
    f.player->factors = {1.2f, 1.2f, 1.2f};
    auto* pool = static_cast<PoolingObject*>(f.player->poolingSizeUp.Get());
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(f.player->curSize, 1) << "the opening's upgrade check puts a new hole on level 1";
    int sounds = MusicsManager::Get()->Count("SizeUp");
    // The gain is worked out to land exactly on 30, which shows that reaching a threshold is
    // enough and that it need not be exceeded.
    f.player->EatObstacles(30 - f.player->score);
    f.h.Step(1);
    EXPECT_EQ(ActiveTexts(pool, "Size up"), 1);
    EXPECT_EQ(MusicsManager::Get()->Count("SizeUp"), sounds + 1);
    // Taken one step after the gain, while the hole is still growing, so the later comparison
    // proves that the growth is spread over time. Two levels at a factor of 1.2 end at 1.44 times
    // the original scale.
    float grown = f.player->GetTransform()->GetLocalScale().x;
    f.h.RunFor(0.7f);
    EXPECT_GT(f.player->GetTransform()->GetLocalScale().x, grown);
    EXPECT_NEAR(f.player->GetTransform()->GetLocalScale().x, f.player->oriScale.x * 1.2f * 1.2f, 0.01f);
    EXPECT_EQ(ActiveTexts(pool, "Size up"), 0) << "the text is gone after its half second";

    // Brings the score to 33, still short of 60, so neither the text nor the sound may come again.
    f.player->EatObstacles(3);
    f.h.Step(1);
    EXPECT_EQ(ActiveTexts(pool, "Size up"), 0);
    EXPECT_EQ(MusicsManager::Get()->Count("SizeUp"), sounds + 1);
}

TEST(PlayerScoring, SingleShowsThePointsTextAndTheCarriedPointsBattleOnlyCountsThem) {
    for (GameMode mode : {GameMode::Single, GameMode::Battle}) {
        PlayerFixture f(mode);
        f.h.RunFor(2.0f);
        ASSERT_NE(f.player, nullptr);
        // Hides the carried points text first, so that if it is visible afterwards the gain must
        // have shown it.
        f.canvas->SetTextPoint(0, false);
        int before = f.player->score;
        int carried = f.player->GetCurrentBuildPoint();
        f.player->EatObstacles(5);
        EXPECT_EQ(f.player->score, before + 5);
        EXPECT_EQ(f.player->GetCurrentBuildPoint(), carried + 5);
        EXPECT_EQ(ActiveTexts(f.player->poolingPoint.Get(), "+ 5"), 1);
        EXPECT_EQ(f.canvas->status.currentPointText->GetGameObject()->IsActiveSelf(), mode == GameMode::Single);
        if (mode == GameMode::Single) {
            EXPECT_EQ(f.canvas->status.currentPointText->text, std::to_string(carried + 5));
        }
        EXPECT_GE(MusicsManager::Get()->Count("Eat"), 1);
    }
}

// The arrow towards the fortress: in Single mode, once a match, when the points carried before a gain
// are above 50, while the saved counter is below three.
TEST(PlayerTutorArrow, ShownOnceAMatchWhenTheCarriedPointsPassFiftyWhileTheCounterAllows) {
    struct Case {
        const char* what;
        GameMode mode;
        int savedCount;
        int carried;      // before two gains of 5
        bool shownFirst;  // by the first gain
        bool shownSecond; // by the second (the arrow hidden again in between)
        int countAfter;
    };
    // The check uses the points from before the gain. Starting at 50, the first gain compares 50
    // with 50 and shows nothing; the second compares 55 and shows the arrow. Starting at 51, the
    // first gain shows it and the second must not, as it has had its one showing in this match. A
    // saved count of 2 still allows one showing and ends at 3.
    for (Case c : {
             Case{"carried exactly 50: the second gain shows it", GameMode::Single, 0, 50, false, true, 1},
             Case{"carried 51: shown once only", GameMode::Single, 0, 51, true, false, 1},
             Case{"the last showing the counter allows", GameMode::Single, 2, 80, true, false, 3},
             Case{"counter used up", GameMode::Single, 3, 80, false, false, 3},
             Case{"Battle never shows it", GameMode::Battle, 0, 80, false, false, 0},
         }) {
        SCOPED_TRACE(c.what);
        PlayerFixture f(c.mode);
        f.h.prefs.SetInt("TUTOR_ARROW", c.savedCount);
        f.h.RunFor(2.0f);
        GameObject* arrow = f.canvas->tutorials.tutorArrow.Get();
        ASSERT_NE(arrow, nullptr);
        ASSERT_FALSE(arrow->IsActiveSelf());
        f.player->SetCurrentBuildPoint(c.carried);
        f.player->EatObstacles(5);
        f.h.Step(1);
        EXPECT_EQ(arrow->IsActiveSelf(), c.shownFirst);
        // Hidden by hand so that a second showing would be noticed; otherwise the arrow would
        // simply still be active from the first gain.
        arrow->SetActive(false);
        f.player->EatObstacles(5);
        f.h.Step(1);
        EXPECT_EQ(arrow->IsActiveSelf(), c.shownSecond);
        EXPECT_EQ(f.h.prefs.GetInt("TUTOR_ARROW"), c.countAfter);
        EXPECT_EQ(f.player->GetCurrentBuildPoint(), c.carried + 10);
    }
}

TEST(PlayerEaten, BeingEatenInBattleOpensTheResultAndStopsTheClock) {
    PlayerFixture f(GameMode::Battle);
    f.PastOpening();
    // The clock starts with the first push, so without this there would be no running countdown
    // for the eating to stop.
    f.Push({1.0f, 0.0f});
    f.h.Step(2);
    ASSERT_TRUE(f.gm->startTimeCountIE.IsRunning());
    f.player->Eaten();
    EXPECT_TRUE(f.canvas->dialogs.winGameBattleController->dialogBattleWin->IsActiveSelf());
    EXPECT_FALSE(f.gm->startTimeCountIE.IsRunning());
    // The two flags part here: isPlay goes off with the player's match, while isMove stays on for
    // the rivals.
    EXPECT_TRUE(f.gm->isMove) << "the opponents play on behind the dialog";
    EXPECT_FALSE(f.gm->isPlay);
}

TEST(PlayerRewards, TheBiggerHoleVideoGrowsTheHoleAndStartsTheSecondHalf) {
    PlayerFixture f;
    f.h.RunFor(2.0f);
    int level = f.player->curSize;
    // Worked out before the reward is given, since the level changes with it. It is the threshold
    // one past the next, held to the last entry: with three thresholds, level 1 gives index 2 and
    // level 3 gives index 2 as well.
    int expected = f.player->sizes[std::min(level + 1, static_cast<int>(f.player->sizes.size()) - 1)];
    f.canvas->OpenHalfTime(true);
    f.canvas->rewards.btnBigger->onClick.Invoke();
    f.h.RunFor(1.0f); // the local video plays for half a second
    EXPECT_EQ(f.player->score, expected);
    EXPECT_GT(f.player->curSize, level);
    EXPECT_TRUE(f.gm->isHalfTime);
    EXPECT_FALSE(f.canvas->dialogs.dialogHalfTime->IsActiveSelf());
    EXPECT_TRUE(f.gm->isMove);
    EXPECT_TRUE(f.gm->startTimeCountIE.IsRunning());
    // A range and not one value, because the countdown has already been running for the part of
    // the second left after the video.
    EXPECT_LE(f.gm->curTime, 59);
    EXPECT_GE(f.gm->curTime, 58);
}
