/*
 * Checks what a hole takes over from outside itself: saved upgrades, which InitUpgrade turns into
 * a starting score, speed and later growth, and skins, which InitSkin copies under the holeSkin
 * holder. Both tests step the scene before reading results that take time to appear. The skin test
 * registers its own models and removes them again at the end.
 */
#include "HoleFixture.h"

#include "engine/core/Resources.h"
#include "services/save/DataGame.h"
#include "world/resources/HoleGameResources.h"
#include "world/resources/ScriptableSkinData.h"

TEST_F(HoleScenario, SavedUpgradesStartTheHoleAtTheirLevelAndSpeed) {
    DataGame::SetSizeUp(2);
    DataGame::SetSpeedFactor(0.5f); // stored as 1.5
    HoleController* hole = level.AddHole({0, 0, 0}, 2.0f, &table);
    // Set before InitUpgrade, which multiplies it: 4 x 1.5 = 6.
    hole->speed = 4.0f;
    h.Step();
    hole->InitUpgrade();
    EXPECT_EQ(hole->score, 25) << "the threshold of level 2";
    EXPECT_FLOAT_EQ(hole->oriSpeed, 6.0f);
    // The score is there at once, but the scale is read only after the growth has had steps to
    // play out.
    Steps(26);
    EXPECT_NEAR(hole->GetTransform()->GetLocalScale().x, 3.0f, 1e-4f) << "grown to level 3";
    EXPECT_FLOAT_EQ(hole->speed, 6.0f);
}

TEST_F(HoleScenario, SkinIsReplacedByACopyOfTheChosenModel) {
    // The offset of 0.1 tells a copy that keeps the model's local position from one that is reset
    // to zero.
    Resources::Register("TestSkins/Red", [](GameObject& root) { root.GetTransform()->SetLocalPosition({0, 0.1f, 0}); });
    Resources::Register("TestSkins/Blue", [](GameObject&) {});
    ScriptableSkinData skins(ScriptableSkinData::SkinType::Hole,
                             {{"Red", Resources::Load("TestSkins/Red")}, {"Blue", Resources::Load("TestSkins/Blue")}});
    GameObject* loader = h.Create("Resources");
    {
        BuildScope scope;
        loader->AddComponent<HoleGameResources>()->holeSkinDatas = &skins;
    }
    HoleController* hole = level.AddHole({3, 0, 3}, 2.0f, &table);
    h.Step();
    Transform* holder = hole->holeSkin->GetTransform();
    hole->InitSkin(0);
    h.Step();
    ASSERT_EQ(holder->GetChildCount(), 1);
    EXPECT_EQ(holder->GetChild(0)->GetGameObject()->name, "Red(Clone)");
    EXPECT_EQ(holder->GetChild(0)->GetLocalPosition(), Vector3(0, 0.1f, 0)) << "the model's own local position";
    hole->InitSkin(1);
    h.Step();
    ASSERT_EQ(holder->GetChildCount(), 1) << "the old skin is gone";
    EXPECT_EQ(holder->GetChild(0)->GetGameObject()->name, "Blue(Clone)");
    // An index of -1 may give either model, so both names pass; the repeats check that each change
    // still leaves exactly one child.
    for (int i = 0; i < 6; i++) {
        hole->InitSkin(-1);
        h.Step();
        ASSERT_EQ(holder->GetChildCount(), 1);
        std::string name = holder->GetChild(0)->GetGameObject()->name;
        EXPECT_TRUE(name == "Red(Clone)" || name == "Blue(Clone)") << name;
    }
    // The component points at the local skins, so its object is destroyed before they go out of
    // scope.
    Object::DestroyImmediate(loader);
    Resources::Unregister("TestSkins/Red");
    Resources::Unregister("TestSkins/Blue");
}
