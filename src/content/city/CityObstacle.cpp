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

namespace CityObstacle {

GameObject* Create(const CityProp& prop, Transform* parent) {
    GameObject* go = GameObject::Create(CityPropName(prop.kind), parent);
    Setup(*go, prop);
    return go;
}

void Setup(GameObject& object, const CityProp& prop) {
    GameObject* go = &object;
    go->tag = CityLayers::OBSTACLE;
    go->layer = CityLayers::OBSTACLE_LAYER;
    go->GetTransform()->SetPosition(prop.position);
    go->GetTransform()->SetEulerAngles({0.0f, prop.yaw, 0.0f});
    auto mesh = CityPropMesh(prop);
    go->AddComponent<MeshRenderer>(mesh, CityMaterials::Props());
    // A box around the whole prop: what a hole measures, and what falls.
    BoxCollider* box = go->AddComponent<BoxCollider>();
    box->SetSize(glm::max(mesh->GetBounds().Size(), Vector3{0.05f}));
    box->center = mesh->GetBounds().Center();
    int points = CityPropPoints(prop);
    Rigidbody* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(std::max(1.0f, static_cast<float>(points)));
    go->AddComponent<Obstacle>()->point = points;
}

void AddGroundBody(GameObject* ground) {
    // One solid slab under the whole town; its top is the ground plane.
    BoxCollider* slab = ground->AddComponent<BoxCollider>();
    slab->SetSize({CityLayout::HALF_SIZE * 2.0f, 1.0f, CityLayout::HALF_SIZE * 2.0f});
    slab->center = {0.0f, -0.5f, 0.0f};
}

} // namespace CityObstacle
