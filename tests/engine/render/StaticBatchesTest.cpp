#include "engine/render/StaticBatches.h"
#include "content/kit/MeshBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {
// Unit boxes on a headless engine, merged by a StaticBatches that is updated once a frame, as the
// renderer does.
class StillThings : public ::testing::Test {
protected:
    StillThings() {
        MeshBuilder b;
        b.Box(Vector3{0.0f}, Vector3{1.0f}, Colors::white);
        box = b.Build();
    }
    MeshRenderer* Add(const Vector3& at, int group = 0, std::shared_ptr<Material> material = nullptr) {
        GameObject* go = h.Create("Thing");
        go->GetTransform()->SetPosition(at);
        MeshRenderer* r = go->AddComponent<MeshRenderer>(box, material ? material : paint);
        r->staticGroup = group;
        return r;
    }
    // One frame: the engine steps, then the batches look at what is there.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; i++) {
            h.Step(1);
            batches.Update();
        }
    }
    int MembersIn(size_t batch) const { return batches.Batches().at(batch).members; }
    size_t Triangles(size_t batch) const { return batches.Batches().at(batch).mesh->TriangleCount(); }

    Harness h;
    std::shared_ptr<Mesh> box;
    std::shared_ptr<Material> paint = std::make_shared<Material>("Paint");
    StaticBatches batches;
};
} // namespace

// Things that stand still are merged into one world-space mesh per group and material; a renderer
// without a group, or with a see-through material, stays on its own.
TEST_F(StillThings, StillThingsOfAGroupAndMaterialShareOneMesh) {
    auto glass = std::make_shared<Material>("Glass", Colors::white, RenderMode::Transparent);
    auto other = std::make_shared<Material>("Other");
    MeshRenderer* a = Add({0, 0, 0});
    MeshRenderer* b = Add({10, 0, 0});
    MeshRenderer* c = Add({0, 0, 10}, 1);
    MeshRenderer* d = Add({5, 0, 5}, 0, other);
    MeshRenderer* alone = Add({-5, 0, 0}, -1);
    MeshRenderer* seeThrough = Add({-10, 0, 0}, 0, glass);
    Frame(3);
    ASSERT_EQ(batches.Batches().size(), 3u) << "group 0 paint, group 1 paint, group 0 other";
    for (MeshRenderer* r : {a, b, c, d})
        EXPECT_TRUE(batches.Holds(r));
    EXPECT_FALSE(batches.Holds(alone));
    EXPECT_FALSE(batches.Holds(seeThrough));
    const StaticBatches::Batch* both = nullptr;
    for (const StaticBatches::Batch& batch : batches.Batches())
        if (batch.group == 0 && batch.material == paint)
            both = &batch;
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->members, 2);
    EXPECT_EQ(both->mesh->TriangleCount(), box->TriangleCount() * 2);
    // The vertices are where the things stand.
    EXPECT_NEAR(both->mesh->GetBounds().min.x, -0.5f, 1e-4f);
    EXPECT_NEAR(both->mesh->GetBounds().max.x, 10.5f, 1e-4f);
    EXPECT_NEAR(both->bounds.max.x, 10.5f, 1e-4f);
}

// What leaves its batch is left out of the merged mesh in the same update; what moved never comes back,
// what only changed its look comes back once it is as it was.
TEST_F(StillThings, ThingsLeaveTheirBatchTheMomentTheyChange) {
    struct Case {
        const char* what;
        bool comesBack;
    };
    for (const Case& c : {Case{"moved", false}, Case{"moved and put back", false}, Case{"disabled", true},
                          Case{"material changed", true}, Case{"destroyed", false}}) {
        SCOPED_TRACE(c.what);
        MeshRenderer* keep = Add({0, 0, 0});
        MeshRenderer* r = Add({4, 0, 0});
        Ref<MeshRenderer> ref(r);
        Frame(3);
        ASSERT_TRUE(batches.Holds(r));
        ASSERT_EQ(MembersIn(0), 2);
        auto glass = std::make_shared<Material>("Glass", Colors::white, RenderMode::Transparent);
        std::string what = c.what;
        if (what == "moved")
            r->GetTransform()->SetPosition({4, -1, 0});
        else if (what == "moved and put back") {
            r->GetTransform()->SetPosition({4, 3, 0});
            r->GetTransform()->SetPosition({4, 0, 0});
        } else if (what == "disabled")
            r->SetEnabled(false);
        else if (what == "material changed")
            r->SetSharedMaterial(glass);
        else
            Object::DestroyImmediate(r->GetGameObject());
        batches.Update();
        EXPECT_FALSE(ref && batches.Holds(r));
        ASSERT_EQ(batches.Batches().size(), 1u);
        EXPECT_EQ(MembersIn(0), 1);
        EXPECT_EQ(Triangles(0), box->TriangleCount()) << "only the one still in is drawn";
        EXPECT_FALSE(batches.Changed().empty()) << "its shadow must be mended";
        EXPECT_TRUE(batches.Holds(keep));

        // Back as it was.
        if (what == "disabled")
            r->SetEnabled(true);
        else if (what == "material changed")
            r->SetSharedMaterial(paint);
        Frame(3);
        EXPECT_EQ(ref && batches.Holds(r), c.comesBack);
        EXPECT_EQ(MembersIn(0), c.comesBack ? 2 : 1);
        Object::DestroyImmediate(keep->GetGameObject());
        if (ref)
            Object::DestroyImmediate(ref->GetGameObject());
        Frame();
        EXPECT_TRUE(batches.Batches().empty()) << "nothing left that could come back";
    }
}

// Things that move from the start, like walkers and traffic, are never merged, even when they pause.
TEST_F(StillThings, ThingsThatMoveAreNeverMerged) {
    MeshRenderer* walker = Add({0, 0, 0});
    MeshRenderer* still = Add({5, 0, 0});
    for (int i = 0; i < 5; i++) {
        walker->GetTransform()->SetPosition({0, 0, static_cast<float>(i)});
        Frame();
    }
    Frame(5); // the walker waits at a crossing
    EXPECT_TRUE(batches.Holds(still));
    EXPECT_FALSE(batches.Holds(walker));
    EXPECT_EQ(MembersIn(0), 1);
}

// A level that goes away takes its batches with it, and the next level's things start afresh.
TEST_F(StillThings, BatchesOfAGoneLevelAreDropped) {
    std::vector<MeshRenderer*> level;
    for (int i = 0; i < 4; i++)
        level.push_back(Add({i * 2.0f, 0, 0}, i % 2));
    Frame(3);
    ASSERT_EQ(batches.Batches().size(), 2u);
    uint64_t layout = batches.LayoutVersion();
    for (MeshRenderer* r : level)
        Object::DestroyImmediate(r->GetGameObject());
    Frame();
    EXPECT_TRUE(batches.Batches().empty());
    EXPECT_NE(batches.LayoutVersion(), layout);
    MeshRenderer* next = Add({50, 0, 0}, 0);
    Frame(3);
    ASSERT_EQ(batches.Batches().size(), 1u);
    EXPECT_TRUE(batches.Holds(next));
    EXPECT_EQ(Triangles(0), box->TriangleCount()) << "nothing of the old level is drawn";
    EXPECT_NEAR(batches.Batches()[0].bounds.min.x, 49.5f, 1e-4f);
}
