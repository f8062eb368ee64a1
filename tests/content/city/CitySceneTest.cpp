/*
 * Loads the city scene with physics installed and compares what it built with the plan in
 * CityLayout; a separate test walks the table of hole skins. CityHarness holds the set-up shared
 * by the two tests that inspect the built scene, so each gets a freshly loaded city. Those tests
 * then reach objects by name, tag, layer or component.
 */
#include "content/city/CityScene.h"
#include "content/Content.h"
#include "content/city/CityLayout.h"
#include "content/skins/HoleSkinStyles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/Harness.h"
#include "world/hole/Obstacle.h"

#include <gtest/gtest.h>
#include <set>

namespace {
// The order matters: physics is installed and the content registered before the scene is asked for
// by name, and the checks run only after two frames have been stepped.
struct CityHarness {
    Harness h;
    CityHarness() {
        PhysicsWorld::Install(h.engine);
        RegisterContent();
        SceneManager::LoadScene(CityScene::NAME);
        h.Step(2);
    }
};
} // namespace

TEST(CityScene, IsBuildSceneTwo) {
    RegisterContent();
    EXPECT_EQ(SceneManager::BuildIndexOf("City"), 2);
    EXPECT_EQ(SceneManager::NameOf(2), "City");
}

// Every prop of the plan is a swallowable obstacle: tagged, on the "Obstacle" layer, a kinematic body
// with a collider that covers what is drawn, and its points.
TEST(CityScene, EveryPropIsAnObstacle) {
    CityHarness c;
    // The standing props; the movers of the ambience are obstacles too, made from templates.
    std::vector<Obstacle*> obstacles;
    Transform* props = GameObject::Find(CityScene::OBSTACLES)->GetTransform();
    // Only direct children of the props parent count. Without this filter the movers would be
    // included and the size could not match the plan.
    for (Obstacle* o : FindObjectsOfType<Obstacle>())
        if (o->GetTransform()->GetParent() == props)
            obstacles.push_back(o);
    ASSERT_EQ(obstacles.size(), CityLayout::Props().size());
    int obstacleLayer = Layers::NameToLayer("Obstacle");
    // Checked before the loop because every layer comparison in it relies on this index.
    ASSERT_GE(obstacleLayer, 0);
    for (Obstacle* o : obstacles) {
        GameObject* go = o->GetGameObject();
        EXPECT_TRUE(go->CompareTag("Obstacle"));
        EXPECT_EQ(go->layer, obstacleLayer);
        auto* body = go->GetComponent<Rigidbody>();
        // ASSERT rather than EXPECT, since the next line dereferences the pointer.
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->IsKinematic());
        Collider* collider = go->GetComponent<Collider>();
        ASSERT_NE(collider, nullptr);
        Bounds drawn = go->GetComponent<MeshRenderer>()->GetBounds();
        Bounds solid = collider->GetBounds();
        // Centre and size together fix an axis-aligned box, so two close pairs mean close boxes.
        // The limits apply to the length of the whole difference: sizes off by 0.06 on two axes
        // differ by 0.085 and pass, off by 0.08 on two axes they differ by 0.113 and fail.
        EXPECT_LT(Vec3::Distance(drawn.Center(), solid.Center()), 0.05f) << go->name;
        EXPECT_LT(Vec3::Distance(drawn.Size(), solid.Size()), 0.1f) << go->name;
        EXPECT_GE(o->GetPoint(), 1);
    }
}

// What the match looks up by name, and the light, camera and ground of the level.
TEST(CityScene, HasTheMarkersTheMatchNeeds) {
    CityHarness c;
    GameObject* spawns = GameObject::Find(CityScene::SPAWN_PARENT);
    ASSERT_NE(spawns, nullptr);
    EXPECT_EQ(spawns->GetTransform()->GetChildCount(), static_cast<int>(CityLayout::SpawnPoints().size()));
    // A fixed floor beside the comparison with the plan: if the plan itself shrank to 8 points,
    // the line above would still pass and this one would fail.
    EXPECT_GE(spawns->GetTransform()->GetChildCount(), 9);
    ASSERT_NE(GameObject::Find(CityScene::FORTRESS_POSITION), nullptr);
    ASSERT_NE(GameObject::Find(CityScene::FIGHT_POSITION), nullptr);
    EXPECT_EQ(GameObject::Find(CityScene::FORTRESS_POSITION)->GetTransform()->GetPosition(),
              CityLayout::FORTRESS_POSITION);
    EXPECT_NE(Camera::Main(), nullptr);
    EXPECT_NE(Light::Sun(), nullptr);
    GameObject* ground = GameObject::Find("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->layer, Layers::NameToLayer("Ground"));
    Bounds slab = ground->GetComponent<Collider>()->GetBounds();
    // The top face lies at y = 0, the height at which props stand, so the slab's thickness goes
    // downwards.
    EXPECT_NEAR(slab.max.y, 0.0f, 1e-4f);
    EXPECT_NEAR(slab.Size().x, 2 * CityLayout::HALF_SIZE, 1e-3f);
    // Obstacles do not collide with one another, so neighbouring props may touch without pushing
    // each other.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::NameToLayer("Obstacle"), Layers::NameToLayer("Obstacle")));
}

// Twelve skins with their own colours, names and models; an unknown id is refused with an error line.
TEST(HoleSkinsTable, TwelveDistinctSkins) {
    Harness h;
    RegisterContent();
    // Sets drop duplicates, so a repeated colour or name shows up as a size below 12 after the
    // loop.
    std::set<uint32_t> colors;
    std::set<std::string> names;
    for (int id = 0; id < HoleSkinStyles::COUNT; id++) {
        Color c = HoleSkinStyles::GetColor(id);
        // Packs the channels into one comparable number, 8 bits each, with fractions cut off: (1,
        // 0.5, 0) becomes 255, 127, 0, that is 0xFF7F00. Colours that differ by less than one such
        // step can count as equal.
        colors.insert(static_cast<uint32_t>(c.x * 255) << 16 | static_cast<uint32_t>(c.y * 255) << 8 |
                      static_cast<uint32_t>(c.z * 255));
        names.insert(HoleSkinStyles::Name(id));
        ASSERT_NE(Resources::Load(HoleSkinStyles::TemplatePath(id)), nullptr);
        GameObject* model = HoleSkinStyles::CreateModel(id, nullptr);
        ASSERT_NE(model, nullptr);
        Bounds b = model->GetComponent<MeshRenderer>()->GetBounds();
        // Takes the shorter reach from x = 0, so a part that sticks out on one side does not
        // count: from -0.9 to 0.6 gives 0.6. Values from 0.52 to 0.68 pass.
        EXPECT_NEAR(std::min(-b.min.x, b.max.x), 0.6f, 0.08f) << "rim around an opening of radius 0.5";
    }
    EXPECT_EQ(colors.size(), 12u);
    EXPECT_EQ(names.size(), 12u);
    // With twelve skins the ids run from 0 to 11, so 12 is the first one past the end.
    EXPECT_EQ(HoleSkinStyles::CreateModel(12, nullptr), nullptr);
    EXPECT_TRUE(h.log.Contains("Hole skin 12 not found!"));
    // The colour lookup answers a bad id with white instead of failing.
    EXPECT_EQ(HoleSkinStyles::GetColor(-1), Colors::white);
}
