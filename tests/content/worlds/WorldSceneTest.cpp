#include "content/Content.h"
#include "content/arena/ArenaLevel.h"
#include "content/pirate/PirateLayout.h"
#include "content/scifi/ScifiLayout.h"
#include "content/templates/MatchTemplates.h"
#include "content/worlds/Worlds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "match/flow/GameManager.h"
#include "services/save/DataGame.h"
#include "support/Harness.h"
#include "world/hole/Obstacle.h"
#include "world/player/PlayerController.h"
#include "world/player/SwallowEffects.h"
#include "world/pools/PoolingObstaclesBuild.h"
#include "world/state/PlayArea.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

struct WorldHarness {
    Harness h;
    explicit WorldHarness(const char* scene) {
        PhysicsWorld::Install(h.engine);
        RegisterContent();
        SceneManager::LoadScene(scene);
        h.Step(2);
    }
    // How many obstacles of each name the level holds.
    static std::map<std::string, int> Kinds() {
        std::map<std::string, int> kinds;
        for (Obstacle* o : FindObjectsOfType<Obstacle>())
            kinds[o->GetGameObject()->name]++;
        return kinds;
    }
    // The props that stand still: everything but the walkers and the traffic.
    static std::vector<Obstacle*> Standing() {
        std::vector<Obstacle*> standing;
        for (Obstacle* o : FindObjectsOfType<Obstacle>())
            if (!o->GetComponent<SplinePathFollower>())
                standing.push_back(o);
        return standing;
    }
};

// The share of the 15-metre squares of the level's land (by the play area) with no prop in them:
// long empty lawns show as many empty squares.
float EmptyShare() {
    PlayArea* area = PlayArea::instance.Get();
    constexpr float CELL = 15.0f;
    std::map<std::pair<int, int>, int> props;
    for (Obstacle* o : FindObjectsOfType<Obstacle>()) {
        Vector3 p = o->GetTransform()->GetPosition();
        props[{static_cast<int>(std::floor(p.x / CELL)), static_cast<int>(std::floor(p.z / CELL))}]++;
    }
    int cells = 0, empty = 0;
    for (float x = area->min.x; x + CELL <= area->max.x + 0.01f; x += CELL)
        for (float z = area->min.y; z + CELL <= area->max.y + 0.01f; z += CELL) {
            Vector3 centre{x + CELL * 0.5f, 0.0f, z + CELL * 0.5f};
            // Only squares wholly on land.
            if (glm::length(area->Clamp(centre, CELL * 0.5f) - centre) > 0.01f)
                continue;
            cells++;
            empty += props.count({static_cast<int>(std::floor(centre.x / CELL)),
                                  static_cast<int>(std::floor(centre.z / CELL))}) == 0;
        }
    return cells ? static_cast<float>(empty) / static_cast<float>(cells) : 1.0f;
}

std::set<std::string> Names(const std::map<std::string, int>& kinds) {
    std::set<std::string> names;
    for (const auto& [name, count] : kinds)
        names.insert(name);
    return names;
}

} // namespace

TEST(Worlds, TheLevelScenesAreBuildScenesThreeAndFour) {
    RegisterContent();
    EXPECT_EQ(SceneManager::BuildIndexOf("Pirate"), 3);
    EXPECT_EQ(SceneManager::BuildIndexOf("ScifiCity"), 4);
    for (int world = 0; world < Worlds::COUNT; world++)
        EXPECT_EQ(Worlds::FromKey(Worlds::Key(world)), world);
    EXPECT_EQ(Worlds::FromKey("mars"), -1);
}

// Each world is a complete level of its own: its own kinds of props (none of them the City's), points
// that follow size, the markers the match looks up, and room around each marker.
TEST(Worlds, EachWorldIsACompleteLevelOfItsOwn) {
    std::set<std::string> city;
    int cityTotal = 0;
    float cityEmpty = 0.0f;
    {
        WorldHarness w("City");
        city = Names(WorldHarness::Kinds());
        cityTotal = static_cast<int>(FindObjectsOfType<Obstacle>().size());
        cityEmpty = EmptyShare();
    }
    struct Case {
        const char* scene;
        std::vector<std::string> kinds; // what the issue promises the player will see
    };
    for (const Case& c :
         {Case{"Pirate", {"Ship", "Barrel", "Crate", "Palm", "Hut", "Cannon", "Chest", "Rowboat", "Pirate"}},
          Case{"ScifiCity", {"Dome", "SkyTower", "HoverCar", "Antenna", "Robot", "NeonSign", "Drone"}}}) {
        WorldHarness w(c.scene);
        auto kinds = WorldHarness::Kinds();
        for (const std::string& kind : c.kinds)
            EXPECT_GT(kinds[kind], 0) << c.scene << " has no " << kind;
        for (const std::string& name : Names(kinds))
            EXPECT_EQ(city.count(name), 0u) << c.scene << " borrows the City's " << name;
        int total = 0;
        for (const auto& [name, count] : kinds)
            total += count;
        // As full as the City, and as evenly.
        EXPECT_GE(total, cityTotal * 9 / 10) << c.scene;
        EXPECT_LE(EmptyShare(), cityEmpty + 0.05f) << c.scene;

        // Points follow size: the biggest prop is worth far more than the smallest, and every prop
        // is worth at least as much as any prop with a smaller box.
        std::vector<std::pair<float, int>> bySize;
        for (Obstacle* o : WorldHarness::Standing()) {
            Vector3 s = o->GetComponent<BoxCollider>()->GetSize();
            bySize.push_back({s.x * s.y * s.z, o->point});
        }
        std::sort(bySize.begin(), bySize.end());
        EXPECT_TRUE(std::is_sorted(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })) << c.scene;
        EXPECT_GE(bySize.back().second, 50 * bySize.front().second) << c.scene;

        GameObject* spawns = GameObject::Find("SpawnPos");
        ASSERT_NE(spawns, nullptr) << c.scene;
        EXPECT_GE(spawns->GetTransform()->GetChildCount(), 4) << c.scene;
        ASSERT_NE(GameObject::Find("FortressPosition"), nullptr) << c.scene;
        ASSERT_NE(GameObject::Find("FightPos"), nullptr) << c.scene;
        ASSERT_NE(GameManager::instance.Get(), nullptr) << c.scene;
        // The holes keep to the level's square, and every prop stands inside it.
        ASSERT_NE(PlayArea::instance.Get(), nullptr) << c.scene;
        // ... and the renderer may merge the props that stand still, square by square.
        std::set<int> groups;
        for (Obstacle* o : WorldHarness::Standing()) {
            Vector3 p = PlayArea::instance->Clamp(o->GetTransform()->GetPosition(), 0.0f);
            EXPECT_LT(glm::length(p - o->GetTransform()->GetPosition()), 0.01f) << o->GetGameObject()->name;
            ASSERT_NE(o->GetComponent<MeshRenderer>(), nullptr) << o->GetGameObject()->name;
            groups.insert(o->GetComponent<MeshRenderer>()->staticGroup);
        }
        EXPECT_EQ(groups.count(-1), 0u) << c.scene;
        EXPECT_GE(groups.size(), 16u) << c.scene;
        // A new hole starts on open ground: no prop within 2 m of a spawn point.
        for (int i = 0; i < spawns->GetTransform()->GetChildCount(); i++) {
            Vector3 at = spawns->GetTransform()->GetChild(i)->GetPosition();
            EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), 85.0f) << c.scene;
            for (Obstacle* o : WorldHarness::Standing()) {
                Vector3 p = o->GetTransform()->GetPosition();
                Vector3 s = o->GetComponent<BoxCollider>()->GetSize();
                float reach = 0.5f * std::max(s.x, s.z) + 2.0f;
                EXPECT_GT(glm::length(Vector3{p.x - at.x, 0.0f, p.z - at.z}), reach)
                    << c.scene << " spawn " << i << " is on a " << o->GetGameObject()->name;
            }
        }
    }
}

// The fortress's build models and the home-screen model are each world's own.
TEST(Worlds, BuildModelsAndHomeModelsDifferPerWorld) {
    Harness h;
    RegisterContent();
    RegisterMatchTemplates();
    std::set<const Mesh*> bigModels, homeModels;
    for (int world = 0; world < Worlds::COUNT; world++) {
        const Prefab* poolPrefab = Resources::Load(fmt::format("PoolingObstacles/{}/PoolingObstacles", world));
        ASSERT_NE(poolPrefab, nullptr);
        GameObject* pool = Instantiate(poolPrefab);
        auto* build = pool->GetComponent<PoolingObstaclesBuild>();
        ASSERT_NE(build, nullptr);
        for (auto* list : {&build->smallObstacles, &build->mediumObstacles, &build->bigObstacles}) {
            ASSERT_EQ(list->size(), 2u);
            for (const Prefab* model : *list) {
                GameObject* copy = Instantiate(model);
                auto* renderer = copy->GetComponentInChildren<MeshRenderer>();
                ASSERT_NE(renderer, nullptr) << model->path << " shows nothing";
                if (list == &build->bigObstacles)
                    bigModels.insert(renderer->mesh.get());
            }
        }
        const Prefab* home = Resources::Load(fmt::format("HomeWorlds/{}", world));
        ASSERT_NE(home, nullptr);
        for (MeshRenderer* r : Instantiate(home)->GetComponentsInChildren<MeshRenderer>())
            homeModels.insert(r->mesh.get());
    }
    EXPECT_EQ(bigModels.size(), 6u) << "two big models per world, none shared";
    EXPECT_GE(homeModels.size(), 24u);
}

// The skin and the effect chosen in the shop are what the player's hole wears and plays in a match.
TEST(Worlds, TheChosenSkinDressesThePlayersHoleAndTheChosenEffectPlaysOnASwallow) {
    for (int effect = 0; effect < 3; effect++) {
        Harness h{0.02f};
        PhysicsWorld::Install(h.engine);
        h.prefs.SetInt("HOLE", 7);
        h.prefs.SetInt("EFFECT", effect);
        h.prefs.SetInt("CURRENT_MODE", 0);
        {
            BuildScope scope;
            ArenaLevel::Build(100, 1);
        }
        h.Step(3);
        PlayerController* player = GameManager::instance->player.Get();
        ASSERT_NE(player, nullptr);
        Transform* skin = player->holeSkin->GetTransform();
        ASSERT_EQ(skin->GetChildCount(), 1) << h.prefs.GetInt("HOLE") << " " << DataGame::GetCurrentHole();
        EXPECT_EQ(skin->GetChild(0)->GetGameObject()->name, "7(Clone)");
        auto* effects = player->GetComponent<SwallowEffects>();
        ASSERT_NE(effects, nullptr);
        EXPECT_EQ(effects->Effect(), effect);
        player->EatObstacles(3);
        EXPECT_EQ(effects->Plays(), 1);
    }
}

// On the harbour island the holes keep to the land: a hole pushed out over the open sea, in any
// direction and at any size, comes back to the beach (or onto a dock), its whole opening on it.
TEST(Worlds, PiratesHolesKeepToTheIslandAndItsDocks) {
    WorldHarness w("Pirate");
    auto* gm = GameManager::instance.Get();
    ASSERT_NE(gm, nullptr);
    w.h.Step(3);
    std::vector<HoleController*> holes;
    for (auto& hole : gm->holes)
        if (hole)
            holes.push_back(hole.Get());
    if (PlayerController* player = gm->player.Get(); player && holes.empty())
        holes.push_back(player);
    ASSERT_FALSE(holes.empty());
    HoleController* hole = holes.front();
    auto onLand = [](Vector3 p, float r) {
        if (glm::length(Vector2{p.x, p.z}) + r <= PirateLayout::LAND_RADIUS + 0.01f)
            return true;
        for (const PlayArea::Land& piece : PirateLayout::Land())
            if (piece.radius <= 0.0f && p.x - r >= piece.min.x - 0.01f && p.x + r <= piece.max.x + 0.01f &&
                p.z - r >= piece.min.y - 0.01f && p.z + r <= piece.max.y + 0.01f)
                return true;
        return false;
    };
    for (float scale : {1.0f, 3.0f}) {
        hole->GetTransform()->SetLocalScale(hole->GetTransform()->GetLocalScale() * scale);
        for (int i = 0; i < 16; i++) {
            float a = glm::radians(22.5f * static_cast<float>(i));
            // Out on the sea, still inside the level's square.
            hole->GetTransform()->SetPosition({85.0f * std::sin(a), 0.0f, 85.0f * std::cos(a)});
            w.h.Step(2);
            Vector3 at = hole->GetTransform()->GetPosition();
            EXPECT_TRUE(onLand(at, hole->OpeningRadius()))
                << "direction " << i * 22.5f << " size x" << scale << ": the hole at (" << at.x << ", " << at.z
                << "), opening " << hole->OpeningRadius();
        }
    }
}

// Past the shallows the island's ground is open sea of one colour: no light line of floats crosses it
// (seen from a hole at the shore, the sea fills the top of the screen like a sky).
TEST(Worlds, PiratesSeaIsOneColourPastTheShallows) {
    std::shared_ptr<Mesh> ground = PirateLayout::Ground();
    ASSERT_EQ(ground->colors.size(), ground->positions.size());
    Color sea{0.0f};
    float farthest = 0.0f;
    for (size_t i = 0; i < ground->positions.size(); i++)
        if (float r = glm::length(Vector2{ground->positions[i].x, ground->positions[i].z}); r > farthest) {
            farthest = r;
            sea = ground->colors[i];
        }
    int strays = 0;
    for (size_t i = 0; i < ground->positions.size(); i++) {
        Vector3 p = ground->positions[i];
        float r = glm::length(Vector2{p.x, p.z});
        bool onDock = false;
        for (const PlayArea::Land& piece : PirateLayout::Land())
            onDock = onDock || (piece.radius <= 0.0f && p.x >= piece.min.x - 0.5f && p.x <= piece.max.x + 0.5f &&
                                p.z >= piece.min.y - 0.5f && p.z <= piece.max.y + 0.5f);
        if (r > PirateLayout::ISLAND_RADIUS + 10.0f && !onDock && glm::length(ground->colors[i] - sea) > 0.01f)
            strays++;
    }
    EXPECT_EQ(strays, 0) << "vertices of another colour out on the sea";
}
