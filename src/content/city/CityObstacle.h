#pragma once

#include "content/city/CityProp.h"

class GameObject;
class Transform;

// Makes the scene object of one swallowable prop: its look, its tag and layer, and what a hole needs to
// measure and swallow it.
namespace CityObstacle {
GameObject* Create(const CityProp& prop, Transform* parent);
// The same on an object that exists (a template's root).
void Setup(GameObject& object, const CityProp& prop);
// The ground's solid body, when the physics layer is present.
void AddGroundBody(GameObject* ground);
} // namespace CityObstacle
