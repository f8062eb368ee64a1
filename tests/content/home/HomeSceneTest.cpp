#include "content/home/HomeScene.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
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
