#include "content/templates/HoleGroupFixture.h"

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
