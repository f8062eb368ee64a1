#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

class GameObject;
class Transform;

// One swallowable prop of a level: its name, its shared mesh, where it stands and which way it faces.
struct WorldProp {
    std::string name;
    std::shared_ptr<Mesh> mesh;
    Vector3 position{0.0f};
    float yaw = 0.0f; // degrees about Y; 0 faces +Z
};

namespace WorldObstacle {
// What swallowing a mesh of this size is worth: the volume of its bounds, softened, so that a tower
// is worth far more than a car but not thousands of bins.
int PointsBySize(const Mesh& mesh);
// The scene object of one swallowable prop: its look, tag and layer, and what a hole needs to measure
// and swallow it. The renderer may merge the props of one `staticGroup` while they stand still.
GameObject* Create(const std::string& name, const std::shared_ptr<Mesh>& mesh, int points, const Vector3& position,
                   float yaw, int staticGroup, Transform* parent);
// The same on an object that exists (a template's root).
void Setup(GameObject& object, const std::shared_ptr<Mesh>& mesh, int points, const Vector3& position, float yaw,
           int staticGroup);
// A prop of a square level of `halfSize`, merged with the others of its 36-metre square of the level.
GameObject* Create(const WorldProp& prop, float halfSize, Transform* parent);
// The 36-metre square of a square level of `halfSize` that `p` stands in.
int GroupOf(const Vector3& p, float halfSize);
} // namespace WorldObstacle
