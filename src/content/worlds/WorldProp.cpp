/*
 * Makes the scene objects of props. The WorldProp overload of Create works out points from the
 * mesh bounds and a static group from the position, then calls the longer overload, which makes
 * the object and leaves its components to Setup. Both read the mesh bounds, so a prop needs a
 * mesh.
 */
#include "content/worlds/WorldProp.h"

#include "content/city/CityLayers.h"
#include "content/city/CityMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "world/hole/Obstacle.h"

#include <algorithm>
#include <cmath>

namespace WorldObstacle {

int PointsBySize(const Mesh& mesh) {
    Vector3 size = mesh.GetBounds().Size();
    // The floor keeps a flat mesh from giving a zero volume. A 2 x 2 x 2 mesh has volume 8 and is
    // worth 4 points; a volume of 1000 is worth 72.
    float volume = std::max(0.001f, size.x * size.y * size.z);
    return std::max(1, static_cast<int>(std::lround(std::pow(volume, 0.62f))));
}

GameObject* Create(const std::string& name, const std::shared_ptr<Mesh>& mesh, int points, const Vector3& position,
                   float yaw, int staticGroup, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    Setup(*go, mesh, points, position, yaw, staticGroup);
    return go;
}

void Setup(GameObject& object, const std::shared_ptr<Mesh>& mesh, int points, const Vector3& position, float yaw,
           int staticGroup) {
    GameObject* go = &object;
    go->tag = CityLayers::OBSTACLE;
    go->layer = CityLayers::OBSTACLE_LAYER;
    go->GetTransform()->SetPosition(position);
    go->GetTransform()->SetEulerAngles({0.0f, yaw, 0.0f});
    go->AddComponent<MeshRenderer>(mesh, CityMaterials::Props())->staticGroup = staticGroup;
    // A box around the whole prop: what a hole measures, and what falls.
    BoxCollider* box = go->AddComponent<BoxCollider>();
    // A mesh that is flat on one axis still gets a box 0.05 thick there.
    box->SetSize(glm::max(mesh->GetBounds().Size(), Vector3{0.05f}));
    box->center = mesh->GetBounds().Center();
    Rigidbody* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(std::max(1.0f, static_cast<float>(points)));
    go->AddComponent<Obstacle>()->point = points;
}

// With halfSize 90 there are 5 cells a side. The origin falls in column 2, row 2, so group 12; x =
// 90 would give column 5 and is clamped to 4, as are positions beyond the edge.
int GroupOf(const Vector3& p, float halfSize) {
    constexpr float CELL = 36.0f;
    int cells = std::max(1, static_cast<int>(std::ceil(2.0f * halfSize / CELL)));
    int column = std::clamp(static_cast<int>((p.x + halfSize) / CELL), 0, cells - 1);
    int row = std::clamp(static_cast<int>((p.z + halfSize) / CELL), 0, cells - 1);
    return row * cells + column;
}

GameObject* Create(const WorldProp& prop, float halfSize, Transform* parent) {
    return Create(prop.name, prop.mesh, PointsBySize(*prop.mesh), prop.position, prop.yaw,
                  GroupOf(prop.position, halfSize), parent);
}

} // namespace WorldObstacle
