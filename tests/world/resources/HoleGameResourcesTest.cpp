/*
 * Checks that match templates are found through the static getters of HoleGameResources, and that
 * skin table lookups handle bad indexes. Templates are registered or removed, and the world
 * selected, before Loader() creates the component the getters rely on. Failed lookups give null or
 * a default value, and the log is compared to see what was reported.
 */
#include "world/resources/HoleGameResources.h"
#include "content/templates/MatchTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "services/save/DataGame.h"
#include "support/Harness.h"
#include "world/resources/ScriptableSkinData.h"

#include <gtest/gtest.h>

namespace {
// Most tests drop the returned pointer, since the getters are static and go through the registered
// instance.
HoleGameResources* Loader() {
    return GameObject::Create("Loader")->AddComponent<HoleGameResources>();
}
} // namespace

TEST(MatchResources, EveryTemplateIsAtItsResourcePath) {
    Harness h;
    RegisterMatchTemplates();
    Loader();
    EXPECT_NE(HoleGameResources::GetPoolingPoint(), nullptr);
    EXPECT_NE(HoleGameResources::GetPoolingWeapon(), nullptr);
    EXPECT_NE(HoleGameResources::GetPoolingHit(), nullptr);
    EXPECT_NE(HoleGameResources::GetHoles(), nullptr);
    EXPECT_NE(HoleGameResources::GetPlayer(), nullptr);
    EXPECT_NE(HoleGameResources::GetFotress(), nullptr);
    EXPECT_NE(HoleGameResources::GetFotressUI(), nullptr);
    EXPECT_NE(HoleGameResources::GetPoolingObstacle(), nullptr);
    EXPECT_TRUE(h.log.Errors().empty());
}

TEST(MatchResources, MissingTemplatesAreReportedOnEveryAsk) {
    Harness h;
    // Removing the paths first keeps the test independent of templates registered by an earlier
    // one.
    for (const char* path : {HoleGameResources::PLAYER_PATH, HoleGameResources::HOLES_PATH})
        Resources::Unregister(path);
    Loader();
    EXPECT_EQ(HoleGameResources::GetPlayer(), nullptr);
    EXPECT_EQ(HoleGameResources::GetPlayer(), nullptr);
    EXPECT_EQ(HoleGameResources::GetHoles(), nullptr);
    // Two asks for the player give two messages and one ask for the holes gives one, so reports
    // are not limited to the first failure.
    EXPECT_EQ(h.log.Count("Player null!!!"), 2);
    EXPECT_EQ(h.log.Count("Holes null!!!"), 1);
    EXPECT_EQ(HoleGameResources::GetHoleSkinDatas(), nullptr);
    EXPECT_TRUE(h.log.Contains("Hole skin datas null!!!"));
    EXPECT_EQ(HoleGameResources::GetWorldMainHome(0), nullptr) << "no home models set";
}

TEST(MatchResources, TheObstaclePoolFollowsTheSelectedWorld) {
    Harness h;
    RegisterMatchTemplates();
    // The world number is part of the resource path, so it is chosen before the loader exists:
    // world 2 leads to "PoolingObstacles/2/PoolingObstacles".
    DataGame::SetCurrentWorld(2);
    Loader();
    ASSERT_NE(HoleGameResources::GetPoolingObstacle(), nullptr);
    EXPECT_EQ(HoleGameResources::GetPoolingObstacle()->path, "PoolingObstacles/2/PoolingObstacles");
    DataGame::SetCurrentWorld(1);
    // Picks the obstacle pool again for the newly selected world, without a new loader.
    HoleGameResources::InitObstacles();
    EXPECT_EQ(HoleGameResources::GetPoolingObstacle()->path, "PoolingObstacles/1/PoolingObstacles");
}

TEST(MatchResources, TheFirstLoaderStaysTheInstanceAcrossSceneLoads) {
    Harness h;
    RegisterMatchTemplates();
    HoleGameResources* first = Loader();
    HoleGameResources* second = Loader();
    EXPECT_EQ(HoleGameResources::instance, first);
    // Guards the check above: it only means something if the second loader is a separate
    // component.
    EXPECT_NE(second, first);
    EXPECT_EQ(first->GetGameObject()->GetSceneHandle(), SceneState::PERSISTENT_HANDLE) << "kept across loads";
}

TEST(SkinTable, LookupsPastTheEndReport) {
    Harness h;
    // With a single entry, index 0 is the only valid one; 1 and 4 are both past the end.
    ScriptableSkinData skins(ScriptableSkinData::SkinType::Hole, {SkinItemData{"Classic", nullptr, {1, 2, 3, 255}}});
    EXPECT_EQ(skins.GetItemCount(), 1);
    EXPECT_EQ(skins.GetName(0), "Classic");
    EXPECT_EQ(skins.GetColor(0), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(skins.GetName(1), "");
    // A missing colour falls back to opaque white, and a missing name to an empty string.
    EXPECT_EQ(skins.GetColor(4), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(skins.GetItem(1), nullptr);
    // The whole list is compared, so the order of the failed calls counts and the valid lookups of
    // index 0 must log nothing.
    EXPECT_EQ(h.log.Errors(), (std::vector<std::string>{"Hole name 1 not found!", "Color of Hole4 not found!",
                                                        "Hole item 1 not found!"}));
}
