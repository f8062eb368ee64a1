#include "content/templates/HoleGroupFixture.h"

#include <cmath>
#include <gtest/gtest.h>

// A hole's trigger only has work with things it may claim and with other holes: its own rim, the
// ground and the ground copies it stands on are never reported to it (each such pair costs a
// narrow-phase test every step and feeds nothing).
TEST(HoleTemplateParts, TheTriggerHearsOfObjectsAndHolesButNotOfItsOwnPartsOrTheGround) {
    HoleGroupFixture f;
    HoleController* hole = f.Hole(1);
    auto* entries = hole->GetGameObject()->AddComponent<TriggerEntries>();
    Vector3 at = hole->GetTransform()->GetPosition();
    f.Crate("Crate", at + Vector3{0.3f, 0.0f, 0.0f}, 0.5f);
    f.h.Step(5);
    EXPECT_EQ(entries->names, (std::set<std::string>{"Crate"}));

    // Another hole coming over it is still reported, so holes can eat each other.
    f.Hole(2)->GetTransform()->SetPosition(at + Vector3{1.0f, 0.0f, 0.0f});
    f.h.Step(3);
    EXPECT_EQ(entries->names, (std::set<std::string>{"Crate", f.Hole(2)->GetGameObject()->name}));
}

TEST(HoleTemplateParts, ALargerHoleEatsASmallerRivalLyingWhollyInsideIt) {
    HoleGroupFixture f;
    f.h.Step(1);
    HoleController* eater = f.Hole(3);
    HoleController* prey = f.Hole(4);
    prey->GetTransform()->SetLocalScale(Vector3{1.0f});
    prey->GetTransform()->SetPosition(eater->GetTransform()->GetPosition() + Vector3{0.4f, 0.0f, 0.0f});
    ASSERT_TRUE(f.h.RunUntil([&] { return prey->isDead; }, 2.0f)) << "the rival is eaten";
    EXPECT_EQ(eater->kill, 1);
    EXPECT_FALSE(eater->isDead);
}

// The rim is what keeps a claimed object in the pit while the hole drives on: it must carry the
// object along below the ground until it drops out under the bottom sensor and is counted.
TEST(HoleTemplateParts, AClaimedObjectStaysInsideTheRimOfAMovingHoleUntilItIsCounted) {
    for (float speed : {0.0f, 4.0f, 9.0f}) {
        SCOPED_TRACE(testing::Message() << "hole speed " << speed);
        HoleGroupFixture f;
        HoleController* hole = f.Hole(5);
        Vector3 start = hole->GetTransform()->GetPosition();
        Ref<Obstacle> crate = f.Swallowable("Crate", start + Vector3{0.4f, 0.0f, 0.2f}, 0.8f, 7);
        f.h.Step(1);
        float inner = 0.5f * std::cos(3.14159265f / 16.0f) * hole->GetTransform()->GetLocalScale().x;
        float reach = 0.4f * std::sqrt(2.0f); // the crate's half diagonal
        float lowest = 0.0f;
        bool claimed = false;
        for (int frame = 0; frame < 240 && crate; frame++) {
            hole->GetTransform()->SetPosition(start + Vector3{speed * static_cast<float>(frame) / 60.0f, 0, 0});
            f.h.Step(1);
            Obstacle* o = crate.Get();
            if (!o)
                break;
            claimed |= o->GetGameObject()->layer == CityLayers::OBSTACLE_IN_HOLE_LAYER;
            Vector3 offset = o->GetTransform()->GetPosition() - hole->GetTransform()->GetPosition();
            lowest = std::min(lowest, o->GetTransform()->GetPosition().y);
            if (o->GetTransform()->GetPosition().y < -1.0f) {
                ASSERT_LT(std::hypot(offset.x, offset.z), inner - reach + 0.2f) << "frame " << frame;
            }
        }
        EXPECT_TRUE(claimed);
        EXPECT_FALSE(crate) << "counted and destroyed";
        EXPECT_LT(lowest, -10.0f) << "fell down the pit";
        EXPECT_EQ(hole->score, 7);
    }
}
