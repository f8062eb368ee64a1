#include "content/city/CityObstacle.h"

#include "content/city/CityLayers.h"
#include "content/city/CityLayout.h"
#include "content/city/CityMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace CityObstacle {

GameObject* Create(const CityProp& prop, Transform* parent) {
    GameObject* go = GameObject::Create(CityPropName(prop.kind), parent);
    go->tag = CityLayers::OBSTACLE;
    go->layer = CityLayers::OBSTACLE_LAYER;
    go->GetTransform()->SetPosition(prop.position);
    go->GetTransform()->SetEulerAngles({0.0f, prop.yaw, 0.0f});
    go->AddComponent<MeshRenderer>(CityPropMesh(prop), CityMaterials::Props());
    return go;
}

void AddGroundBody(GameObject* ground) {
    (void)ground;
}

} // namespace CityObstacle
