/*
 * Places boxes at chosen heights under a hole and calls the bottom sensor's exit handler directly,
 * then checks the hole's score and whether the box still exists. Each refused case breaks a single
 * condition (height, layer, tag or owner), so a failure points at the rule that was lost.
 */
#include "HoleFixture.h"

#include "world/hole/BottomOfHole.h"

// Objects handed to the sensor's exit as a hole would see them drop out below it.
TEST_F(HoleScenario, SensorCountsOnlyOwnedObjectsWhoseTopPassedItsBottom) {
    HoleController* hole = level.AddHole({0, 0, 0}, 2.0f, &table, "Hole");
    HoleController* rival = level.AddHole({20, 0, 20}, 2.0f, &table, "Rival");
    BottomOfHole* sensor = hole->GetTransform()->Find("Bottom")->GetGameObject()->GetComponent<BottomOfHole>();
    h.Step();
    float bottom = sensor->meshCollider->GetBounds().min.y;
    ASSERT_FLOAT_EQ(bottom, -14.0f);
    struct Case {
        const char* what;
        float top;
        bool tagged;
        bool inHole;
        HoleController* owner;
        bool counted;
    };
    for (Case c : {Case{"top level with the bottom", bottom, true, true, hole, false},
                   Case{"top below the bottom", bottom - 0.01f, true, true, hole, true},
                   Case{"not claimed yet", bottom - 1, true, false, hole, false},
                   Case{"not tagged", bottom - 1, false, true, hole, false},
                   Case{"a rival's", bottom - 1, true, true, rival, false}}) {
        SCOPED_TRACE(c.what);
        // Built far from both holes, so that neither takes the box before its height, layer, tag
        // and owner are set by hand.
        Ref<Obstacle> o = level.AddBox({30, 0, -30}, {1, 1, 1}, 3);
        h.Step();
        GameObject* go = o->GetGameObject();
        // The box is 1 tall, so its centre lies 0.5 under its top: a top of -14.01 needs a centre
        // at -14.51.
        go->GetTransform()->SetPosition({0, c.top - 0.5f, 0});
        go->layer = c.inHole ? InHole() : Resting();
        if (!c.tagged)
            go->tag = "Untagged";
        o->hole = c.owner;
        int before = hole->score;
        sensor->OnTriggerExit(o->boxCollider.Get());
        // Must add nothing: a counted box is worth 3 in total, not 6.
        sensor->OnTriggerExit(o->boxCollider.Get()); // a second report of the same object
        h.Step();
        EXPECT_EQ(hole->score - before, c.counted ? 3 : 0);
        EXPECT_EQ(!o, c.counted) << "destroyed when counted";
        if (o)
            Object::DestroyImmediate(o->GetGameObject());
    }
}
