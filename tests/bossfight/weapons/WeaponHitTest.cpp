/*
 * Fires pooled projectiles at a robot that stands still and checks both ends of a flight. A hit
 * takes health, shows the matching effect at the contact and returns the shot at once; a miss
 * flies on until its time is up. Range sets the scene, and its Launch hands back the pool's own
 * object, so a test can follow one shot into its next use.
 */
#include "bossfight/weapons/Weapon.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "support/BossFixture.h"

#include <gtest/gtest.h>

namespace {
// The robot standing still in the arena, and projectiles taken from the real pool.
struct Range {
    BossFixture f;
    Range() {
        // The trail checks count particles, so the simulation has to be running before the first
        // shot flies.
        f.h.engine.AddSystem<ParticleSimulation>();
        f.gm->RobotArrive();
        f.h.Step(1);
        // The robot's routines are stopped before it is placed; one still running could move it
        // away from the spot the tests aim at.
        f.robot->StopAllCoroutines();
        f.robot->GetTransform()->SetPosition(Vector3{0.0f, 5.0f, 100.0f});
    }
    GameObject* Launch(WeaponType type, const Vector3& from, const Vector3& towards, float damage) {
        GameObject* shot = PoolingWeapon::instance->GetWeapon(type, false);
        shot->GetComponent<Weapon>()->SetDamage(damage);
        shot->GetTransform()->SetPosition(from);
        shot->GetTransform()->LookAt(towards);
        // Damage, place and direction are set while the shot is inactive, because switching it on
        // starts the flight along the way it faces.
        shot->SetActive(true);
        return shot;
    }
    int HitEffectsShown(WeaponType type) const {
        int n = 0;
        // The pools are indexed by the weapon type's number, and each active effect adds 1.
        for (auto& e : PoolingHit::instance->poolWeaponType[static_cast<size_t>(type)]->pooledObjects)
            n += e->IsActiveSelf();
        return n;
    }
};
} // namespace

TEST(WeaponHit, AProjectileThatStrikesTheRobotHurtsItShowsItsHitAndIsSpentAtOnce) {
    Range r;
    Vector3 chest = r.f.robot->GetTransform()->GetPosition() + Vector3{0.0f, 15.0f, 0.0f};
    float health = r.f.robot->GetHealth();
    GameObject* shot = r.Launch(WeaponType::Fireball, chest + Vector3{0.0f, 0.0f, -40.0f}, chest, 37.5f);
    // A tween on the way (the final fight's jump arc) is cut short by the hit.
    Tween::Move(shot->GetTransform(), chest + Vector3{0.0f, 0.0f, 40.0f}, 2.0f);
    ASSERT_TRUE(r.f.h.RunUntil([&] { return !shot->IsActiveSelf(); }, 2.0f));
    EXPECT_FLOAT_EQ(r.f.robot->GetHealth(), health - 37.5f);
    EXPECT_EQ(r.HitEffectsShown(WeaponType::Fireball), 1) << "the effect of the projectile's own kind";
    EXPECT_EQ(r.HitEffectsShown(WeaponType::Bullet), 0);
    EXPECT_FALSE(Tween::IsTweening(shot->GetTransform()));
    // The effect stands where the shot met the robot's front.
    for (auto& e : PoolingHit::instance->poolWeaponType[2]->pooledObjects)
        if (e->IsActiveSelf()) {
            Vector3 at = e->GetTransform()->GetPosition();
            // At the front face, within a step's travel of the shot: not at the robot's middle.
            float face = r.f.robot->GetTransform()->GetPosition().z - 5.0f;
            // With the robot at z = 100 the front face lies at 95, so the effect may stand between
            // 89 and 95.5.
            EXPECT_LT(at.z, face + 0.5f);
            EXPECT_GT(at.z, face - 6.0f);
            EXPECT_LT(e->GetTransform()->Up().z, -0.9f) << "turned onto the contact's normal, out of the front";
        }
}

TEST(WeaponHit, AMissBouncesOnForFiveSecondsAndARecycledShotStartsClean) {
    Range r;
    // Flies 60 units to the side of the robot and slopes down from height 3, so it meets the
    // ground and not the target.
    GameObject* shot = r.Launch(WeaponType::Bullet, Vector3{-60.0f, 3.0f, 0.0f}, Vector3{-60.0f, 0.0f, 10.0f}, 10.0f);
    float health = r.f.robot->GetHealth();
    auto* trail = shot->GetComponentInChildren<ParticleSystem>();
    ASSERT_TRUE(trail);
    r.f.h.RunFor(1.0f);
    EXPECT_TRUE(shot->IsActiveSelf()) << "the ground does not spend it";
    EXPECT_GT(trail->GetParticleCount(), 0);
    // 1.0 + 4.2 = 5.2 seconds of flight, just past the five it is given.
    r.f.h.RunFor(4.2f);
    EXPECT_FALSE(shot->IsActiveSelf()) << "its five seconds are up";
    EXPECT_EQ(r.f.robot->GetHealth(), health);

    GameObject* again = r.Launch(WeaponType::Bullet, Vector3{-60.0f, 3.0f, 0.0f}, Vector3{-60.0f, 3.0f, 10.0f}, 10.0f);
    EXPECT_EQ(again, shot) << "the first free copy comes back";
    // No step runs between the launch and these checks, so activation alone must clear the trail,
    // refill the time and set the velocity. This shot is aimed level, which puts its whole speed
    // on z.
    EXPECT_EQ(trail->GetParticleCount(), 0) << "no trail of the last flight";
    EXPECT_FLOAT_EQ(shot->GetComponent<Weapon>()->timeEnable, Weapon::LIFE_SECONDS);
    EXPECT_NEAR(shot->GetComponent<Rigidbody>()->GetVelocity().z, shot->GetComponent<Weapon>()->speed, 0.01f);
}
