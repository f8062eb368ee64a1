#include "content/city/CityObstacle.h"

#include "content/city/CityLayers.h"
#include "content/city/CityLayout.h"
#include "content/city/CityMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "world/hole/Obstacle.h"

#include <algorithm>
#include <iterator>

namespace CityObstacle {

namespace {
// The block a point lies in, counting the streets below it on each axis: the renderer merges what
// stands still block by block, so a block out of view costs nothing.
int BlockOf(const Vector3& p) {
    int column = 0, row = 0;
    for (float street : CityLayout::STREETS) {
        column += p.x > street ? 1 : 0;
        row += p.z > street ? 1 : 0;
    }
    return row * (static_cast<int>(std::size(CityLayout::STREETS)) + 1) + column;
}
} // namespace

GameObject* Create(const CityProp& prop, Transform* parent) {
    GameObject* go = GameObject::Create(CityPropName(prop.kind), parent);
    go->tag = CityLayers::OBSTACLE;
    go->layer = CityLayers::OBSTACLE_LAYER;
    go->GetTransform()->SetPosition(prop.position);
    go->GetTransform()->SetEulerAngles({0.0f, prop.yaw, 0.0f});
    auto mesh = CityPropMesh(prop);
    go->AddComponent<MeshRenderer>(mesh, CityMaterials::Props())->staticGroup = BlockOf(prop.position);
    // A box around the whole prop: what a hole measures, and what falls.
    BoxCollider* box = go->AddComponent<BoxCollider>();
    box->SetSize(glm::max(mesh->GetBounds().Size(), Vector3{0.05f}));
    box->center = mesh->GetBounds().Center();
    int points = CityPropPoints(prop);
    Rigidbody* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(std::max(1.0f, static_cast<float>(points)));
    go->AddComponent<Obstacle>()->point = points;
    return go;
}

void AddGroundBody(GameObject* ground) {
    // One solid slab under the whole town; its top is the ground plane.
    BoxCollider* slab = ground->AddComponent<BoxCollider>();
    slab->SetSize({CityLayout::HALF_SIZE * 2.0f, 1.0f, CityLayout::HALF_SIZE * 2.0f});
    slab->center = {0.0f, -0.5f, 0.0f};
}

} // namespace CityObstacle
