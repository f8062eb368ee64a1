#pragma once

#include "engine/render/Color.h"

class GameObject;
class Transform;

// The boss fight's effects as scene objects, sized for the fortress and the robot.
namespace BossEffects {
// Particles of one preset, scaled up by `scale` (size, speed and spread).
enum class Kind { Trail, Hit, Smoke, Lightning, Upgrade, Explosion };
GameObject* Particles(Transform* parent, const char* name, Kind kind, float scale, const Color& color = Colors::white);
// A jagged bolt from `height` down to the parent's origin, glowing, with sparks and a burst of fire.
GameObject* LightningBolt(Transform* parent, float height);
// A glowing ball with crackling sparks, held up while the robot charges its strike.
GameObject* LightBall(Transform* parent, float radius);
} // namespace BossEffects
