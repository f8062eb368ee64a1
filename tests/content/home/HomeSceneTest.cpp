#include "content/home/HomeScene.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "services/save/DataGame.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {
Button* Find(const char* name) {
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<Button>() : nullptr;
}
} // namespace

TEST(HomeScene, TheModeSwitchSavesTheModeAndPlayOpensTheSelectedWorld) {
    Harness h;
    std::vector<std::string> loaded;
    SceneManager::RegisterBuildScene(1, "Gameplay", [] { HomeScene::Build(); });
    SceneManager::RegisterBuildScene(3, "Pirate", [] {});
    SceneManager::AddSceneLoaded([&](const Scene& s, LoadSceneMode) { loaded.push_back(s.name); });
    SceneManager::LoadScene(1);
    h.Step(1);
    ASSERT_NE(Find("BtnBattle"), nullptr);
    Find("BtnBattle")->onClick.Invoke();
    EXPECT_EQ(DataGame::GetMode(), GameMode::Battle);
    Find("BtnSingle")->onClick.Invoke();
    EXPECT_EQ(DataGame::GetMode(), GameMode::Single);

    h.prefs.SetInt("WORLD", 1);
    Find("BtnPlay")->onClick.Invoke();
    h.Step(2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Gameplay", "Pirate"})) << "world 1 plays scene 3";
}

// Every scene that reads the saved state places the DataGame keeper: a first start owns item 0 of
// each shop category, and the keeper is there in every scene, carried over from the first one.
TEST(SavedStateScenes, EverySceneHasTheKeeperAndAFirstStartOwnsItemZero) {
    for (const char* first : {"Gameplay", "City"}) {
        Harness h;
        PhysicsWorld::Install(h.engine);
        RegisterContent();
        ASSERT_EQ(h.prefs.GetInt("HOLE_BUY_0"), 0);
        SceneManager::LoadScene(first);
        h.Step(2);
        ASSERT_NE(DataGame::instance, nullptr) << first;
        for (const char* key : {"HOLE_BUY_0", "EFFECT_BUY_0", "WORLD_BUY_0"})
            EXPECT_EQ(h.prefs.GetInt(key), 1) << key << " after " << first;
        // The other scene next: the first keeper goes along with the player.
        DataGame* keeper = DataGame::instance;
        SceneManager::LoadScene(std::string(first) == "City" ? "Gameplay" : "City");
        h.Step(2);
        EXPECT_EQ(DataGame::instance, keeper) << first;
    }
}
