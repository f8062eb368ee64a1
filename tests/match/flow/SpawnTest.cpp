/*
 * Checks what the match controller sets up as a level starts: the player or the group of nine
 * holes, the fortress pools, and the screen, frame rate and tween settings. SpawnMatch saves the
 * mode, builds the scene objects and runs one frame; the tests then read the controller, the pool
 * singletons, the preferences and the log. Mode 0 is Single and 1 is Battle. Anything that must
 * influence or observe the spawn, such as the random seed or an event handler, has to be in place
 * before BuildLevel is called.
 */
#include "MatchFixture.h"
#include "bossfight/weapons/PoolingWeapon.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "services/audio/MusicsManager.h"
#include "world/hole/HoleController.h"
#include "world/player/PlayerController.h"
#include "world/resources/HoleGameResources.h"

#include <gtest/gtest.h>

namespace {

// The match templates, the loader, spawn points and fortress position, then the HUD and match controller.
struct SpawnMatch : MatchFixture {
    // Kept so that a test can compare the pools' position with the fortress marker.
    Transform* fortressAt = nullptr;

    // Without the HUD nothing asks the match for its leaderboard, so the holes are never sorted.
    void BuildLevel(int mode, int spawnPoints, bool withHud = true) {
        // The mode is saved before the controller exists, because the controller picks what to
        // spawn from it during startup.
        h.prefs.SetInt("CURRENT_MODE", mode);
        {
            // The controller is added before its spawn parent and fortress position are assigned.
            // Both are filled in inside this scope, ahead of the first frame.
            BuildScope scope;
            GameObject::Create("Resources")->AddComponent<HoleGameResources>();
            if (withHud) {
                BuildObjects();
            } else {
                // BuildObjects registers the templates itself, so this branch has to do it too.
                // The canvas pointer stays null here, which rules out helpers that read the HUD.
                RegisterMatchTemplates();
                gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
            }
            Transform* parent = GameObject::Create("SpawnPos")->GetTransform();
            // Points lie at x = 10, 20, 30 and so on, so a position tells which point was picked.
            // With a count of 0 the parent still exists but has no children.
            for (int i = 0; i < spawnPoints; i++)
                GameObject::Create("Spawn", parent)->GetTransform()->SetPosition(Vector3{10.0f * (i + 1), 0.0f, 5.0f});
            gm->spawnPosParent = parent;
            fortressAt = GameObject::Create("FortressPos")->GetTransform();
            fortressAt->SetPosition(Vector3{-20.0f, 0.0f, 30.0f});
            gm->fortressPosition = fortressAt;
        }
        h.Step(1);
    }
};

} // namespace

TEST(MatchSpawn, SingleSpawnsThePlayerAtARandomSpawnPointAndThePoolsAtTheFortress) {
    SpawnMatch m;
    // Seeded before the level is built, since the spawn point is drawn while it starts. The checks
    // accept whichever of the three points comes up.
    Random::InitState(7);
    m.BuildLevel(0, 3);
    // Without such a message the line below would stay empty and std::stoi would throw, so the
    // test stops here instead.
    ASSERT_TRUE(m.h.log.ContainsSubstring("Spawn index: "));
    std::string line;
    for (auto& msg : m.h.log.Messages())
        if (msg.rfind("Spawn index: ", 0) == 0)
            line = msg;
    // The prefix is 13 characters long, so "Spawn index: 2" yields 2 and the expected x is 30.
    int index = std::stoi(line.substr(13));
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    Vector3 expected{10.0f * (index + 1), 0.0f, 5.0f};
    EXPECT_EQ(m.gm->spawnPos, expected);
    ASSERT_NE(m.gm->player.Get(), nullptr);
    EXPECT_EQ(m.gm->player->GetTransform()->GetPosition(), expected);
    EXPECT_EQ(m.gm->time, GameManager::SINGLE_TIME);

    ASSERT_NE(PoolingWeapon::instance.Get(), nullptr);
    EXPECT_EQ(PoolingWeapon::instance->GetGameObject()->name, "PoolingWeapons(Clone)")
        << "the projectile pool is made first, so it registers";
    ASSERT_NE(PoolingHit::instance.Get(), nullptr);
    EXPECT_EQ(PoolingHit::instance->GetTransform()->GetPosition(), m.fortressAt->GetPosition());
    EXPECT_NE(GameObject::Find("BuildFortress(Clone)"), nullptr);
    EXPECT_EQ(GameObject::Find("Holes(Clone)"), nullptr);
}

// The order is checked as the match collected it, when it announces the spawn: the holes' first
// score reports (and the sorts they cause) come after, and a sort of tied scores may leave any order.
TEST(MatchSpawn, BattleListsTheGroupsHolesInChildOrder) {
    SpawnMatch m;
    std::vector<HoleController*> collected;
    std::vector<int> ranks;
    // The event is static, so it can be connected before any match exists. The handler goes
    // through GameManager::instance because m.gm belongs to the level still being built.
    Connection spawned = GameManager::events.spawned.Connect([&](GameMode) {
        for (auto& hole : GameManager::instance->holes) {
            collected.push_back(hole.Get());
            // A null hole is noted as -1 rather than dereferenced, leaving the null check below to
            // report it.
            ranks.push_back(hole ? hole->rank : -1);
        }
    });
    m.BuildLevel(1, 0, false);
    EXPECT_FALSE(m.h.log.ContainsSubstring("Spawn index")) << "no spawn point: the origin, silently";
    EXPECT_EQ(m.gm->spawnPos, Vector3{0.0f});
    Transform* group = m.gm->holesParent.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetGameObject()->name, "Holes(Clone)");
    ASSERT_EQ(group->GetChildCount(), 9);
    // This also shows that the spawn was announced once: a second announcement would have
    // collected 18 entries.
    ASSERT_EQ(collected.size(), 9u);
    for (int i = 0; i < 9; i++) {
        SCOPED_TRACE(i);
        HoleController* hole = collected[i];
        ASSERT_NE(hole, nullptr);
        // Sorting gives ranks from 1 upwards, so 0 means the hole has not been ranked.
        EXPECT_EQ(ranks[i], 0) << "no sort has run yet";
        EXPECT_EQ(hole, group->GetChild(i)->GetGameObject()->GetComponent<HoleController>());
        EXPECT_EQ(hole->holeIndex, i);
    }
    // The cast gives null for any other kind of hole, so this pins the player to the first place
    // in the list.
    EXPECT_NE(dynamic_cast<PlayerController*>(collected[0]), nullptr) << "the player's hole is one of them";
    EXPECT_EQ(m.gm->time, GameManager::BATTLE_TIME);
    EXPECT_EQ(PoolingWeapon::instance.Get(), nullptr) << "no fortress and no pools in Battle";
}

TEST(MatchSpawn, AnUnknownSavedModeIsToldAndTheMatchPlaysSingleMode) {
    SpawnMatch m;
    m.BuildLevel(5, 2);
    // Three seconds of play give a repeated warning time to appear, which the count of one would
    // then catch.
    m.h.RunFor(3.0f);
    EXPECT_EQ(m.h.log.Count("Saved value \"CURRENT_MODE\" is 5, not a game mode from 0 to 1; 0 is used and saved "
                            "instead."),
              1)
        << "told once, then the value is sound";
    // The fallback of -1 tells a missing value apart from a saved 0.
    EXPECT_EQ(m.h.prefs.GetInt("CURRENT_MODE", -1), 0);
    EXPECT_NE(m.gm->player.Get(), nullptr) << "a playable match instead of an empty level";
    EXPECT_TRUE(m.gm->holes.empty()) << "Single: no rivals";
    EXPECT_NE(PoolingWeapon::instance.Get(), nullptr) << "Single's fortress pools";
}

TEST(MatchSpawn, TheMatchKeepsTheScreenAwakeAt60FramesWithVSyncAndReservesTweens) {
    SpawnMatch m;
    // These settings are global, so they are first moved away from the expected values; otherwise
    // an earlier match could make the checks pass.
    Screen::sleepTimeout = Screen::SYSTEM_SETTING;
    Application::targetFrameRate = -1;
    m.BuildLevel(1, 0);
    EXPECT_EQ(Screen::sleepTimeout, Screen::NEVER_SLEEP);
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_EQ(Application::vSyncCount, 1);
    TweenSystem* tweens = m.h.engine.GetSystem<TweenSystem>();
    // The capacities are read through this pointer, so a missing system must end the test here.
    ASSERT_NE(tweens, nullptr);
    EXPECT_EQ(tweens->TweenCapacity(), 500);
    EXPECT_EQ(tweens->SequenceCapacity(), 100);
}
