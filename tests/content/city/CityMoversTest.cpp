// The City's walkers and traffic: where their paths run, how they move, and that holes swallow them.
#include "content/city/CityMovers.h"
#include "content/Content.h"
#include "content/city/CityAmbience.h"
#include "content/city/CityLayout.h"
#include "content/city/CityProp.h"
#include "content/city/CityScene.h"
#include "content/kit/PirateProps.h"
#include "content/kit/ScifiProps.h"
#include "content/pirate/PirateAmbience.h"
#include "content/scifi/ScifiAmbience.h"
#include "content/worlds/WorldProp.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/path/SplinePath.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/render/MeshRenderer.h"
#include "services/audio/MusicsManager.h"
#include "world/ambience/SpawnMovingObstacles.h"
#include "world/hole/HoleFixture.h"

#include <cmath>

namespace {
// Each entry of STREETS serves twice, as the z of a street along X and as the x of one along Z,
// and the smaller gap wins. Were there a street at 0, the point (5, 0, 2) would give 2 with alongX
// true. The comparison is strict, so on a tie the first match found stays. Height plays no part.
float FromNearestStreet(const Vector3& p, bool& alongX) {
    float best = INFINITY;
    for (float s : CityLayout::STREETS) {
        if (std::abs(p.z - s) < best) {
            best = std::abs(p.z - s);
            alongX = true;
        }
        if (std::abs(p.x - s) < best) {
            best = std::abs(p.x - s);
            alongX = false;
        }
    }
    return best;
}

// Puts the loop's points on a new object in the harness, marked as closed, so a test can measure
// and sample the loop by distance. Each call leaves one more object behind.
SplinePath* PathOf(Harness& h, const CityAmbience::Loop& loop) {
    auto* p = h.Create("Path")->AddComponent<SplinePath>();
    p->points = loop.points;
    p->closed = true;
    return p;
}

struct MoverScene {
    // Declared first because the world's initialiser below reads h.engine, and members are built
    // in the order they are declared.
    Harness h;
    PhysicsWorld* world = PhysicsWorld::Install(h.engine);
    ScriptableHoleData table;
    TestLevel level;
    MoverScene() {
        TestLevel::ConfigurePhysics();
        level.BuildGround();
        table.holeLevels = {{0, 1.0f}, {1000, 1.2f}};
    }
    // The layer setup is not a member of this scene and would outlast it, so it is put back here
    // for the next test.
    ~MoverScene() { Layers::ResetToDefaults(); }
    // A mover from `kind` on a straight path along +X from x = -20.
    GameObject* Place(const Prefab* kind) {
        auto* path = h.Create("Road")->AddComponent<SplinePath>();
        path->points = {{-20, 0, 0}, {40, 0, 0}};
        GameObject* mover = Instantiate(kind, {-20, 0, 0}, Quat::Identity());
        // The path goes onto the instance, not the shared prefab, and before the first step, so
        // the mover sets out on this road.
        mover->GetComponent<SplinePathFollower>()->path = path;
        return mover;
    }
};
} // namespace

TEST(CityAmbience, LanesRunDownTheMiddleOfTheStreetsAndWalksAlongTheSidewalks) {
    Harness h;
    auto lanes = CityAmbience::LaneLoops();
    EXPECT_EQ(lanes.size(), 8u) << "one loop per street";
    for (const auto& loop : lanes) {
        SplinePath* p = PathOf(h, loop);
        for (float d = 0.0f; d < p->GetLength(); d += 1.0f) {
            Vector3 at = p->GetPointAtDistance(d);
            bool alongX = false;
            // A hand's breadth of drift at most, in the turns at the town's edge.
            EXPECT_LE(FromNearestStreet(at, alongX), CityLayout::LANE_OFFSET + 0.15f) << d;
            // The larger of the two offsets tests against a square, not a circle: (30, 0, -50)
            // counts as 50.
            EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), CityLayout::HALF_SIZE) << "inside the town";
        }
    }
    auto walks = CityAmbience::SidewalkLoops();
    EXPECT_EQ(walks.size(), 9u) << "round every downtown block";
    for (const auto& loop : walks) {
        SplinePath* p = PathOf(h, loop);
        for (float d = 0.0f; d < p->GetLength(); d += 1.0f) {
            Vector3 at = p->GetPointAtDistance(d);
            bool alongX = false;
            float fromCentre = FromNearestStreet(at, alongX);
            // Together with the next check this keeps the walk in a narrow band. With a half width
            // of 4 and a sidewalk of 3, it would run from 4.3 to 5.5 from the street's centre
            // line.
            EXPECT_GT(fromCentre, CityLayout::STREET_HALF_WIDTH + 0.3f) << "off the roadway";
            EXPECT_LT(fromCentre, CityLayout::STREET_HALF_WIDTH + CityLayout::SIDEWALK_WIDTH * 0.5f)
                << "on the street side of the sidewalk, clear of its lamps and bins";
        }
    }
}

TEST(CityMovers, AWalkerSwingsItsLegsAndArmsAsItWalksOn) {
    MoverScene s;
    GameObject* walker = s.Place(CityMovers::Walkers()[3]);
    auto* follower = walker->GetComponent<SplinePathFollower>();
    Transform* legL = walker->GetTransform()->Find("LegL");
    Transform* legR = walker->GetTransform()->Find("LegR");
    Transform* armL = walker->GetTransform()->Find("ArmL");
    ASSERT_TRUE(legL && legR && armL);
    // Brings an angle given as 0 to 360 into -180 to 180, so 340 reads as -20. Without this a
    // backward swing would look like a huge forward one, and the sums and signs below would mean
    // nothing.
    auto pitch = [](Transform* t) {
        float x = t->GetLocalEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    };
    float lowest = 0.0f, highest = 0.0f;
    bool opposite = true, armAgainstLeg = true;
    // Sixty steps make the one second that the distance check at the end counts on. The flags are
    // joined with &&, so a single bad step fails the test but is reported once.
    for (int i = 0; i < 60; i++) {
        s.h.Step(1);
        float l = pitch(legL), r = pitch(legR), a = pitch(armL);
        lowest = std::min(lowest, l);
        highest = std::max(highest, l);
        // Mirrored legs cancel out: 20 and -20 sum to 0, while two legs swinging together would
        // give 40.
        opposite = opposite && std::abs(l + r) < 1.0f;
        // Within 3 degrees of upright the signs may flip at slightly different moments, so those
        // steps are let through. Beyond that, a leg at 20 needs an arm at zero or below.
        armAgainstLeg = armAgainstLeg && (std::abs(l) < 3.0f || (l > 0) != (a > 0));
    }
    EXPECT_LT(lowest, -15.0f) << "the left leg swings back";
    EXPECT_GT(highest, 15.0f) << "and forward";
    EXPECT_TRUE(opposite) << "the legs move in turn";
    EXPECT_TRUE(armAgainstLeg) << "each arm swings against its leg";
    EXPECT_NEAR(walker->GetTransform()->GetPosition().x, -20.0f + follower->speed, 0.1f) << "a second's walk";
}

// Every world's movers: the City's, the harbour's crew and carts, the future's robots and hover traffic.
TEST(CityMovers, EveryMoverIsSwallowedWithItsPoints) {
    struct Case {
        const Prefab* kind;
        int points;
    };
    const auto& vehicles = CityMovers::Vehicles();
    // For the pirate and future worlds, a mover is worth what its mesh would earn as a standing
    // prop, so the expected points come from the same mesh.
    auto standing = [](const std::shared_ptr<Mesh>& mesh) { return WorldObstacle::PointsBySize(*mesh); };
    // The indexes rely on the order of the lists: vehicles[8] has to be truck 0 and the last one
    // the bus. A vehicle inserted earlier shifts them and pairs a mover with the wrong points.
    for (Case c : {Case{CityMovers::Walkers()[5], CityPropPoints({CityPropKind::Person, 5})},
                   Case{vehicles[2], CityPropPoints({CityPropKind::Car, 2})},
                   Case{vehicles[8], CityPropPoints({CityPropKind::Truck, 0})},
                   Case{vehicles.back(), CityPropPoints({CityPropKind::Bus, 0})},
                   Case{PirateAmbience::Crew()[3], standing(PirateProps::Pirate(3))},
                   Case{PirateAmbience::Carts()[1], standing(PirateProps::Cart(1))},
                   Case{ScifiAmbience::Robots()[2], standing(ScifiProps::Robot(2))},
                   Case{ScifiAmbience::Vehicles()[4], standing(ScifiProps::HoverCar(4))},
                   Case{ScifiAmbience::Vehicles().back(), standing(ScifiProps::HoverBus())}}) {
        SCOPED_TRACE(c.kind->path);
        MoverScene s;
        // A Ref rather than a plain pointer, because the wait below tells that the mover was
        // swallowed by this turning null.
        Ref<GameObject> mover(s.Place(c.kind));
        HoleController* hole = s.level.AddHole({0, 0, 0}, 16.0f, &s.table);
        // Its being switched off is the sign that the mover has stopped. The hole's centre is 20
        // units from the start, so the 30 second limit allows for a pace of about 0.67 units a
        // second.
        auto* follower = mover->GetComponent<SplinePathFollower>();
        // It drives on until the bigger hole is under it, and stops there.
        ASSERT_TRUE(s.h.RunUntil([&] { return !follower->IsEnabled(); }, 30.0f)) << "a wooden leg walks slowly";
        // Copied now, since the mover may be destroyed while the hole is still being steered
        // towards this spot.
        Vector3 stopped = mover->GetTransform()->GetPosition();
        EXPECT_LT(stopped.x, 0.0f) << "short of the hole's middle";
        // The hole comes for it, as a player steers onto what stands still.
        Transform* t = hole->GetTransform();
        bool gone = s.h.RunUntil(
            [&] {
                // The condition also does the steering, by at most 0.05 units each time it is
                // evaluated. MoveTowards does not overshoot, so the hole waits at the spot once
                // there.
                t->SetPosition(Vec3::MoveTowards(t->GetPosition(), {stopped.x, 0, stopped.z}, 0.05f));
                return !mover;
            },
            20.0f);
        EXPECT_TRUE(gone) << "swallowed";
        EXPECT_EQ(hole->score, c.points);
    }
}

TEST(CityAmbience, TheCityFillsWithWalkersAtOnceAndTrafficVehicleByVehicle) {
    Harness h;
    PhysicsWorld::Install(h.engine);
    RegisterContent();
    SceneManager::LoadScene(CityScene::NAME);
    h.Step(2);
    Transform* people = GameObject::Find("People")->GetTransform();
    size_t expected = 0;
    // Rounded up loop by loop before adding: a loop of 50 with a spacing of 6 holds 9 walkers.
    // Rounding the total instead could come out lower.
    for (const auto& loop : CityAmbience::SidewalkLoops())
        expected += static_cast<size_t>(std::ceil(PathOf(h, loop)->GetLength() / CityAmbience::WALK_SPACING));
    EXPECT_EQ(static_cast<size_t>(people->GetChildCount()), expected);
    auto* traffic = GameObject::Find("Traffic")->GetComponent<SpawnMovingObstacles>();
    EXPECT_EQ(traffic->paths.size(), 8u);
    EXPECT_EQ(traffic->GetSpawned(), 1);
    ASSERT_NE(MusicsManager::instance.Get(), nullptr);
    EXPECT_TRUE(MusicsManager::instance->carMove->IsPlaying()) << "the traffic hums under the match";
    EXPECT_TRUE(MusicsManager::instance->Musics[1]->IsPlaying()) << "and the match music plays";
    Transform* first = traffic->GetTransform()->GetChild(0);
    Vector3 was = first->GetPosition();
    h.RunFor(6.0f);
    // One vehicle was there at the start, and 6 seconds at 1.5 apiece add four.
    EXPECT_EQ(traffic->GetSpawned(), 5) << "one every 1.5 s";
    // This is the straight-line distance, so it matches the distance driven only while the lane
    // hardly bends. The tolerance covers small differences.
    EXPECT_NEAR(Vec3::Distance(first->GetPosition(), was), 6.0f * CityAmbience::DRIVE_SPEED, 1.5f)
        << "the first drove on along its lane";
    Vector3 walkerWas = people->GetChild(0)->GetPosition();
    h.RunFor(1.0f);
    EXPECT_GT(Vec3::Distance(people->GetChild(0)->GetPosition(), walkerWas), 0.9f);
}

TEST(CityMovers, NoMoverIsEverMergedWithTheStandingProps) {
    MoverScene s;
    std::vector<const Prefab*> kinds;
    // Taking addresses avoids copying the lists, and works because these functions return
    // references to lists that outlive the call.
    for (const auto* list : {&CityMovers::Walkers(), &CityMovers::Vehicles(), &PirateAmbience::Crew(),
                             &PirateAmbience::Carts(), &ScifiAmbience::Robots(), &ScifiAmbience::Vehicles()})
        kinds.insert(kinds.end(), list->begin(), list->end());
    for (const Prefab* kind : kinds) {
        GameObject* mover = Instantiate(kind);
        // A group of -1 marks a part as unmerged. A merged part would be left standing while its
        // mover went on, so the parts are checked one by one.
        for (MeshRenderer* part : mover->GetComponentsInChildren<MeshRenderer>(true))
            EXPECT_EQ(part->staticGroup, -1) << kind->path;
    }
}
