/*
 * Covers scene loading and the building of objects from registered templates. Scenes are builder
 * functions in a static build list; a load request takes effect during a later harness step, so
 * the tests look for objects by name before and after stepping. A small component copies its value
 * into a static when it wakes, which shows whether a builder's settings were in place by then. The
 * template tests register a builder under a path, load it, instantiate it and unregister the path
 * again.
 */
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class Marker : public Component {
public:
    // Static, so a test can read it without finding the component. It keeps the value of the last
    // Marker to wake, also across tests, so a test that relies on it alone should reset it first.
    static inline int awakeWithValue = -1;
    int value = 0;
    void Awake() override { awakeWithValue = value; }
};

struct SceneFixture : ::testing::Test {
    void SetUp() override {
        // The build list is static and outlasts a test, so it is emptied both before the two
        // scenes are registered and after the test.
        SceneManager::ClearBuildList();
        SceneManager::RegisterBuildScene(0, "Loading", [] { GameObject::Create("LoadingRoot"); });
        SceneManager::RegisterBuildScene(1, "Gameplay", [] {
            GameObject* root = GameObject::Create("HomeRoot");
            // The value is assigned only after AddComponent has returned. Reading 7 in Awake
            // therefore requires that Awake be held back until the builder is done.
            root->AddComponent<Marker>()->value = 7;
        });
    }
    void TearDown() override { SceneManager::ClearBuildList(); }
};

TEST_F(SceneFixture, LoadSceneSwitchesAtNextFrameAndNotifies) {
    Harness h;
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoaded([&](const Scene& s, LoadSceneMode) { loaded.push_back(s.name); });
    SceneManager::LoadScene(0);
    // The request alone builds nothing; the objects appear in the next step.
    EXPECT_EQ(GameObject::Find("LoadingRoot"), nullptr);
    h.Step(1);
    EXPECT_NE(GameObject::Find("LoadingRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    SceneManager::LoadScene("Gameplay");
    h.Step(1);
    EXPECT_EQ(GameObject::Find("LoadingRoot"), nullptr) << "a single load unloads the old scene";
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
    EXPECT_EQ(Marker::awakeWithValue, 7) << "the builder's values are set before Awake";
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Gameplay"}));
}

TEST_F(SceneFixture, HeldActivationStopsAtNinetyPercent) {
    Harness h(0.05f);
    SceneManager::asyncLoadSeconds = 0.5f;
    auto op = SceneManager::LoadSceneAsync(1);
    op->allowSceneActivation = false;
    // Five frames of 0.05 seconds are 0.25 of the 0.5 seconds a load takes, about half way, so
    // progress lies between the two bounds.
    h.Step(5);
    EXPECT_GT(op->progress, 0.3f);
    EXPECT_LT(op->progress, 0.9f);
    // Forty more frames are two seconds, well past the load time, so only the withheld activation
    // can keep progress at 0.9.
    h.Step(40);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(GameObject::Find("HomeRoot"), nullptr);
    bool completed = false;
    // Registered while the operation is still held, so the callback has to come from the step that
    // activates the scene.
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    op->allowSceneActivation = true;
    h.Step(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
}

TEST_F(SceneFixture, SurvivorsAndAdditiveLoads) {
    Harness h;
    SceneManager::LoadScene(0);
    h.Step(1);
    GameObject* service = h.Create("Service");
    GameObject* child = h.Create("ServiceChild", service->GetTransform());
    // Only the parent is marked; the child survives the later single load because it hangs below
    // it.
    DontDestroyOnLoad(service);
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    h.Step(1);
    EXPECT_NE(GameObject::Find("LoadingRoot"), nullptr) << "additive keeps what is loaded";
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
    SceneManager::LoadScene(0);
    h.Step(1);
    EXPECT_EQ(GameObject::Find("HomeRoot"), nullptr);
    // Compares pointers, so the very same objects must survive and not fresh ones with the same
    // names.
    EXPECT_EQ(GameObject::Find("Service"), service);
    EXPECT_EQ(GameObject::Find("ServiceChild"), child);
}

TEST_F(SceneFixture, UnknownSceneIsAnErrorNotACrash) {
    Harness h;
    auto op = SceneManager::LoadSceneAsync(9);
    // An unknown index still yields an operation, and one that is already done, so code that waits
    // for isDone does not wait for ever.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(h.log.Contains("Scene with build index 9 is not in the build list"));
    h.Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, -1);
}

TEST(Templates, InstantiateBuildsHierarchyBeforeAwake) {
    Harness h;
    Resources::Register("Test/Thing", [](GameObject& root) {
        GameObject* child = GameObject::Create("Part", root.GetTransform());
        child->AddComponent<Marker>()->value = 42;
        child->GetTransform()->SetLocalPosition({0, 1, 0});
    });
    Marker::awakeWithValue = -1;
    const Prefab* prefab = Resources::Load("Test/Thing");
    ASSERT_NE(prefab, nullptr);
    GameObject* copy = Instantiate(prefab, Vector3(5, 0, 0), Quat::Identity());
    ASSERT_NE(copy, nullptr);
    // The copy is named after the last part of the path, so "Test/Thing" gives "Thing(Clone)".
    EXPECT_EQ(copy->name, "Thing(Clone)");
    EXPECT_EQ(Marker::awakeWithValue, 42);
    Transform* part = copy->GetTransform()->Find("Part");
    ASSERT_NE(part, nullptr);
    // The root stands at (5, 0, 0) and the part at local (0, 1, 0), which puts the part at (5, 1,
    // 0) in the world.
    EXPECT_FLOAT_EQ(part->GetPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(part->GetPosition().y, 1.0f);
    EXPECT_EQ(Resources::Load("Test/Missing"), nullptr);
    EXPECT_EQ(Instantiate(nullptr), nullptr);
    EXPECT_TRUE(h.log.Contains("Instantiate: the template is null"));
    Resources::Unregister("Test/Thing");
}

// Content registers its templates again for every level it builds; a template loaded earlier and
// kept (a skin table holds its models) must still be the live one and build the new way.
TEST(Templates, RegisteringAPathAgainKeepsTheLoadedTemplate) {
    Harness h;
    Resources::Register("Test/Again", [](GameObject& root) { root.AddComponent<Marker>()->value = 1; });
    const Prefab* kept = Resources::Load("Test/Again");
    Resources::Register("Test/Again", [](GameObject& root) { root.AddComponent<Marker>()->value = 2; });
    // The second registration swaps the builder inside the existing template, so pointers handed
    // out earlier stay valid and the copy gets 2, not 1.
    EXPECT_EQ(Resources::Load("Test/Again"), kept);
    GameObject* copy = Instantiate(kept);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Marker>()->value, 2);
    Resources::Unregister("Test/Again");
}

} // namespace
