// The harbour's and the future's life (walkers and traffic of their own looks), their fortresses and the
// harbour's palms, on the real level scenes.
#include "bossfight/fortress/BuildFortress.h"
#include "content/Content.h"
#include "content/kit/PirateProps.h"
#include "content/kit/Props.h"
#include "content/pirate/PirateAmbience.h"
#include "content/scifi/ScifiAmbience.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/path/SplinePath.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "match/flow/GameManager.h"
#include "support/Harness.h"
#include "world/ambience/SpawnMovingObstacles.h"
#include "world/hole/Obstacle.h"
#include "world/state/PlayArea.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <set>

namespace {

// A world's scene name with the figures its ambience is built from, so the tests compare the
// running scene with its own source. walkSpacing is the distance between walkers on a loop, rate
// the seconds between two vehicles, driveSpeed the distance a vehicle covers in a second.
struct Life {
    const char* scene;
    std::vector<WorldMovers::Loop> walks, lanes;
    float walkSpacing, rate, driveSpeed;
};

// The City is left out, as it serves as the baseline the others are compared with. The three
// floats are filled by position, so keep their order in step with the struct: a swap would still
// compile.
std::vector<Life> Lives() {
    return {{"Pirate", PirateAmbience::Walks(), PirateAmbience::Lanes(), PirateAmbience::WALK_SPACING,
             PirateAmbience::CART_RATE, PirateAmbience::CART_SPEED},
            {"ScifiCity", ScifiAmbience::Walks(), ScifiAmbience::Lanes(), ScifiAmbience::WALK_SPACING,
             ScifiAmbience::VEHICLE_RATE, ScifiAmbience::DRIVE_SPEED}};
}

// Loads a scene with its own harness, which goes when the Level does. The mode, the physics world
// and the content are all in place before LoadScene, so the scene is built with them. Tests that
// look for the fortress pass mode 0.
struct Level {
    Harness h;
    explicit Level(const char* scene, int mode = 1) {
        h.prefs.SetInt("CURRENT_MODE", mode);
        PhysicsWorld::Install(h.engine);
        RegisterContent();
        SceneManager::LoadScene(scene);
        h.Step(2);
    }
};

// Rebuilds a loop as a path in the running scene, so that its length and points can be measured.
// It is closed, so the length includes the stretch from the last point back to the first.
SplinePath* PathOf(Harness& h, const WorldMovers::Loop& loop) {
    auto* p = h.Create("Path")->AddComponent<SplinePath>();
    p->points = loop.points;
    p->closed = true;
    return p;
}

// Every mesh part of the walkers in "People".
std::set<const Mesh*> WalkerMeshes() {
    // Meshes are told apart by address: walkers that share a mesh add one entry between them.
    std::set<const Mesh*> meshes;
    Transform* people = GameObject::Find("People")->GetTransform();
    for (int i = 0; i < people->GetChildCount(); i++)
        for (MeshRenderer* r : people->GetChild(i)->GetGameObject()->GetComponentsInChildren<MeshRenderer>())
            meshes.insert(r->mesh.get());
    return meshes;
}

// How many pieces a mesh falls into: triangles whose bounds touch belong to one piece.
int Pieces(const Mesh& mesh) {
    // Compares the bounding boxes of every pair of triangles and joins those that touch. Boxes can
    // meet where the triangles themselves do not, so the result may be too low but not too high. A
    // mesh without triangles gives 0.
    size_t n = mesh.indices.size() / 3;
    std::vector<Vector3> lo(n), hi(n);
    for (size_t t = 0; t < n; t++) {
        lo[t] = hi[t] = mesh.positions[mesh.indices[t * 3]];
        for (int k = 1; k < 3; k++) {
            lo[t] = glm::min(lo[t], mesh.positions[mesh.indices[t * 3 + k]]);
            hi[t] = glm::max(hi[t], mesh.positions[mesh.indices[t * 3 + k]]);
        }
    }
    std::vector<size_t> root(n);
    std::iota(root.begin(), root.end(), 0);
    // Follows the links up to the group's root and shortens them on the way back: with root[2] = 1
    // and root[1] = 0, find(2) returns 0 and leaves root[2] = 0.
    std::function<size_t(size_t)> find = [&](size_t i) { return root[i] == i ? i : root[i] = find(root[i]); };
    // Slack for corners that do not quite meet: boxes with a gap of 0.005 on an axis still touch
    // there, with a gap of 0.02 they do not.
    constexpr float TOUCH = 0.01f;
    for (size_t a = 0; a < n; a++)
        for (size_t b = a + 1; b < n; b++)
            if (glm::all(glm::lessThanEqual(lo[a], hi[b] + TOUCH)) &&
                glm::all(glm::lessThanEqual(lo[b], hi[a] + TOUCH)))
                root[find(a)] = find(b);
    std::set<size_t> pieces;
    // Asks find again, since an entry in root may still name a triangle that has itself been
    // joined to another group since.
    for (size_t t = 0; t < n; t++)
        pieces.insert(find(t));
    return static_cast<int>(pieces.size());
}

} // namespace

// Each world fills with its own walkers at once, all along their walks, and its traffic enters vehicle
// by vehicle; both move on.
TEST(WorldLife, WalkersFillTheirWalksAtOnceAndTrafficEntersOneByOne) {
    std::set<const Mesh*> cityWalkers;
    {
        // Held in a block of its own, so the City's harness is gone before the next world's is
        // made.
        Level city("City");
        cityWalkers = WalkerMeshes();
    }
    for (const Life& life : Lives()) {
        SCOPED_TRACE(life.scene);
        Level w(life.scene);
        Transform* people = GameObject::Find("People")->GetTransform();
        size_t expected = 0;
        // Rounded up loop by loop, not on the sum: two loops of length 50 at a spacing of 4 hold
        // 13 walkers each, 26 together, where the sum would give 25.
        for (const auto& loop : life.walks)
            expected += static_cast<size_t>(std::ceil(PathOf(w.h, loop)->GetLength() / life.walkSpacing));
        EXPECT_EQ(static_cast<size_t>(people->GetChildCount()), expected);
        EXPECT_GE(expected, 40u) << "a crowd, not a handful";
        for (const Mesh* mesh : WalkerMeshes())
            EXPECT_EQ(cityWalkers.count(mesh), 0u) << "a walker in the City's clothes";

        auto* traffic = GameObject::Find("Traffic")->GetComponent<SpawnMovingObstacles>();
        EXPECT_EQ(traffic->paths.size(), life.lanes.size());
        // Level has stepped just twice, so only the first vehicle is on its way.
        EXPECT_EQ(traffic->GetSpawned(), 1);
        Transform* first = traffic->GetTransform()->GetChild(0);
        Vector3 was = first->GetPosition();
        auto* drive = first->GetGameObject()->GetComponent<SplinePathFollower>();
        float travelled = drive->distance;
        Vector3 walkerWas = people->GetChild(0)->GetPosition();
        // Four intervals on top of the vehicle already there make the 5 expected below. The
        // starting values had to be read before this run.
        w.h.RunFor(life.rate * 4.0f);
        EXPECT_EQ(traffic->GetSpawned(), 5) << "one every " << life.rate << " s";
        EXPECT_NEAR(drive->distance - travelled, life.rate * 4.0f * life.driveSpeed, 1.0f)
            << "the first drove on along its lane";
        // The follower's distance is only a counter; this shows that the object itself was moved
        // along with it.
        EXPECT_GT(Vec3::Distance(first->GetPosition(), was), 1.0f) << "and moved";
        EXPECT_GT(Vec3::Distance(people->GetChild(0)->GetPosition(), walkerWas), 1.0f);
    }
}

// No walker or vehicle goes through a prop that stands still, off the land or into the fortress's
// biggest model: the layout keeps their ways clear.
TEST(WorldLife, WalkersAndTrafficKeepToClearGroundOnTheLand) {
    for (const Life& life : Lives()) {
        SCOPED_TRACE(life.scene);
        Level w(life.scene, 0);
        struct Standing {
            Vector3 centre;
            float reach;
            std::string name;
        };
        std::vector<Standing> standing;
        // Anything with a path follower is itself a walker or vehicle and would block its own way,
        // so only props without one are kept.
        for (Obstacle* o : FindObjectsOfType<Obstacle>())
            if (!o->GetComponent<SplinePathFollower>()) {
                Vector3 s = o->GetComponent<BoxCollider>()->GetSize();
                // Half the longer side serves as a radius around the prop: a 4 by 2 footprint
                // reaches 2 in every direction.
                standing.push_back(
                    {o->GetTransform()->GetPosition(), 0.5f * std::max(s.x, s.z), o->GetGameObject()->name});
            }
        BuildFortress* fortress = FindObjectOfType<BuildFortress>();
        ASSERT_NE(fortress, nullptr);
        Vector3 at = fortress->GetTransform()->GetPosition();
        // The last stage stands for the biggest. These bounds are in the mesh's own space and are
        // only shifted by the fortress's position below.
        Bounds biggest = fortress->fortressList.back()->GetComponent<MeshRenderer>()->mesh->GetBounds();
        struct Way {
            const std::vector<WorldMovers::Loop>* loops;
            float halfWidth; // of what goes along it
        };
        for (Way way : {Way{&life.walks, 0.3f}, Way{&life.lanes, 0.9f}}) {
            int offLand = 0, inFortress = 0;
            // A set, so a prop that blocks many sample points is reported once.
            std::set<std::string> blocked;
            for (const auto& loop : *way.loops) {
                SplinePath* path = PathOf(w.h, loop);
                // Samples the way every half metre, so the two counters below count points, not
                // separate places: 3 metres off the land add about 6.
                for (float d = 0.0f; d < path->GetLength(); d += 0.5f) {
                    Vector3 p = path->GetPointAtDistance(d);
                    // Measured on the ground plane, height ignored. A vehicle of half width 0.9
                    // must keep its middle at least 2.9 from a prop that reaches 2.
                    for (const Standing& prop : standing)
                        if (glm::length(Vector2{p.x - prop.centre.x, p.z - prop.centre.z}) < prop.reach + way.halfWidth)
                            blocked.insert(
                                fmt::format("{} at ({:.1f}, {:.1f})", prop.name, prop.centre.x, prop.centre.z));
                    // Clamp leaves a point alone when it is on land with halfWidth to spare, so
                    // any shift beyond rounding means the way comes too close to the edge.
                    offLand += glm::length(PlayArea::instance->Clamp(p, way.halfWidth) - p) > 0.01f;
                    Vector3 local = p - at - biggest.Center();
                    // Inside only if both axes overlap the footprint, widened by halfWidth on each
                    // side.
                    inFortress += std::abs(local.x) < biggest.Extents().x + way.halfWidth &&
                                  std::abs(local.z) < biggest.Extents().z + way.halfWidth;
                }
            }
            for (const std::string& prop : blocked)
                ADD_FAILURE() << "a way goes through the " << prop;
            EXPECT_EQ(offLand, 0) << "points of a way off the land";
            EXPECT_EQ(inFortress, 0) << "points of a way through the fortress";
        }
    }
}

// Each world builds its own fortress: the City's castle, the harbour's palisade, the future's tower.
TEST(WorldLife, EachWorldBuildsItsOwnFortress) {
    // Filled in the order of the scenes, so looks[0] is the City; the last check relies on that.
    std::vector<std::set<const Mesh*>> looks;
    for (const char* scene : {"City", "Pirate", "ScifiCity"}) {
        Level w(scene, 0);
        BuildFortress* fortress = FindObjectOfType<BuildFortress>();
        ASSERT_NE(fortress, nullptr) << scene;
        std::set<const Mesh*> stages;
        for (auto& stage : fortress->fortressList)
            stages.insert(stage->GetComponent<MeshRenderer>()->mesh.get());
        // Equal sizes also prove that no two stages of a world share a mesh.
        EXPECT_EQ(stages.size(), static_cast<size_t>(Props::FORTRESS_STAGES)) << scene;
        // Comparing with the worlds already seen is enough to cover each pair once. The current
        // one is added afterwards, or it would clash with itself.
        for (const auto& other : looks)
            for (const Mesh* mesh : stages)
                EXPECT_EQ(other.count(mesh), 0u) << scene << " builds another world's fortress";
        looks.push_back(stages);
    }
    EXPECT_EQ(looks[0].count(Props::FortressStage(0).get()), 1u) << "the City keeps its castle";
}

// A palm is one piece, trunk and crown: no leaf floats apart from the rest.
TEST(WorldLife, APalmIsOnePiece) {
    // The palms are built directly as meshes, so no scene or harness is needed.
    for (int variant = 0; variant < 3; variant++)
        EXPECT_EQ(Pieces(*PirateProps::Palm(variant)), 1) << "palm " << variant;
}
