/*
 * Checks which changes a TransformWatcher is told of, and that watchers and Transforms can part in
 * either order. A small watcher counts its calls; the tests attach it to Transforms in a harness
 * scene, make one change at a time and compare the counts. Moves reach watchers further down the
 * hierarchy, while layer changes stay with the object they were made on. A watcher follows one
 * Transform at a time.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Counts what it is told.
struct Tally final : TransformWatcher {
    int moves = 0;
    int layers = 0;
    void OnTransformChanged() override { moves++; }
    void OnLayerChanged() override { layers++; }
};

TEST(TransformWatchers, HearEveryChangeThatMovesTheTransformOrItsParentsAndNothingElse) {
    Harness h;
    Transform* root = h.Create("Root")->GetTransform();
    Transform* mid = h.Create("Mid", root)->GetTransform();
    Transform* leaf = h.Create("Leaf", mid)->GetTransform();
    Transform* sibling = h.Create("Sibling", mid)->GetTransform();
    Tally onLeaf, onRoot;
    leaf->AddWatcher(&onLeaf);
    root->AddWatcher(&onRoot);
    struct Case {
        const char* what;
        std::function<void()> change;
        int leafMoves; // what the leaf's watcher hears
        int rootMoves;
    };
    // The changes run in this order on the same tree, each from the state the last one left. The
    // new parent comes last because it takes the leaf out from under mid, which the parent and
    // sibling cases rely on.
    const Case cases[] = {
        {"own position",
         [&] {
             leaf->SetLocalPosition({1, 0, 0});
         },
         1, 0},
        {"own rotation and scale",
         [&] {
             // Two setters give two calls, whereas the parent case below sets position and
             // rotation together and gives one.
             leaf->SetRotation(Quat::Euler({0, 30, 0}));
             leaf->SetLocalScale({2, 2, 2});
         },
         2, 0},
        {"grandparent",
         [&] {
             root->SetPosition({0, 3, 0});
         },
         1, 1},
        {"parent",
         [&] {
             mid->SetPositionAndRotation({1, 1, 1}, Quat::Euler({0, 90, 0}));
         },
         1, 0},
        {"a sibling",
         [&] {
             sibling->SetLocalPosition({5, 0, 0});
         },
         0, 0},
        {"its place among siblings", [&] { leaf->SetAsLastSibling(); }, 1, 0},
        {"reading", [&] { (void)leaf->GetPosition(), (void)leaf->LocalToWorldMatrix(); }, 0, 0},
        {"a new parent", [&] { leaf->SetParent(root); }, 1, 0},
    };
    for (const Case& c : cases) {
        // Set back before each change, so the expected numbers belong to that change alone.
        onLeaf.moves = onRoot.moves = 0;
        c.change();
        EXPECT_EQ(onLeaf.moves, c.leafMoves) << c.what;
        EXPECT_EQ(onRoot.moves, c.rootMoves) << c.what;
    }
    EXPECT_EQ(onLeaf.layers, 0);
}

TEST(TransformWatchers, SeveralOnOneTransformComeAndGoInAnyOrder) {
    Harness h;
    Transform* a = h.Create("A")->GetTransform();
    Transform* b = h.Create("B")->GetTransform();
    Tally first, second, third;
    a->AddWatcher(&first);
    a->AddWatcher(&second);
    a->AddWatcher(&third);
    a->AddWatcher(&second); // already watching: still told once
    a->SetLocalPosition({1, 0, 0});
    // One call each; had the second watcher been entered twice, the sum would be 4.
    EXPECT_EQ(first.moves + second.moves + third.moves, 3);
    a->RemoveWatcher(&second); // from the middle of the list
    b->RemoveWatcher(&first);  // not watching b: nothing happens
    EXPECT_EQ(first.GetWatched(), a);
    b->AddWatcher(&third); // moves over to b
    EXPECT_EQ(third.GetWatched(), b);
    a->SetLocalPosition({2, 0, 0});
    b->SetLocalPosition({2, 0, 0});
    // The first watcher stayed on a for both of its moves; the second had left before the second
    // move and keeps its count of 1.
    EXPECT_EQ(first.moves, 2);
    EXPECT_EQ(second.moves, 1);
    EXPECT_EQ(third.moves, 2) << "once from a, once from b";
    EXPECT_EQ(second.GetWatched(), nullptr);
}

TEST(TransformWatchers, EitherSideMayGoFirst) {
    Harness h;
    GameObject* go = h.Create("Watched");
    Transform* t = go->GetTransform();
    Tally kept;
    {
        auto gone = std::make_unique<Tally>();
        t->AddWatcher(gone.get());
        t->AddWatcher(&kept);
    } // the watcher goes first: it leaves the list
    // Walks the list after the destroyed watcher has left it; an entry still pointing at it would
    // be called here.
    t->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(kept.moves, 1);
    Object::DestroyImmediate(go); // the Transform goes first: the watcher is let go
    // The link is cleared from the Transform's side, so the watcher's own destructor later finds
    // nothing to leave.
    EXPECT_EQ(kept.GetWatched(), nullptr);
}

TEST(TransformWatchers, HearLayerChangesOfTheirObjectOnly) {
    Harness h;
    GameObject* go = h.Create("Object");
    GameObject* child = h.Create("Child", go->GetTransform());
    Tally onObject, onChild;
    go->GetTransform()->AddWatcher(&onObject);
    child->GetTransform()->AddWatcher(&onChild);
    go->layer = 5;
    EXPECT_EQ(onObject.layers, 1);
    EXPECT_EQ(int(go->layer), 5);
    go->layer = 5;
    EXPECT_EQ(onObject.layers, 1) << "the same layer again is no change";
    // Copying from another object's layer must pass on the number and tell the child's watcher,
    // just as assigning a plain number does.
    child->layer = go->layer;
    EXPECT_EQ(onChild.layers, 1);
    EXPECT_EQ(onObject.layers, 1) << "a layer is not inherited";
    EXPECT_EQ(child->layer, 5);
    // Layer 5 gives 1 << 5 = 32, the way a layer is turned into a mask bit.
    EXPECT_EQ(1 << child->layer, 32) << "reads as a plain int";
    EXPECT_EQ(onObject.moves + onChild.moves, 0);
}

} // namespace
