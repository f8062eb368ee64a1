#include "content/city/CityObstacle.h"

#include "content/city/CityLayers.h"
#include "content/city/CityLayout.h"
#include "content/worlds/WorldProp.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace CityObstacle {

GameObject* Create(const CityProp& prop, Transform* parent) {
    return WorldObstacle::Create(CityPropName(prop.kind), CityPropMesh(prop), CityPropPoints(prop), prop.position,
                                 prop.yaw, parent);
}

void AddGroundBody(GameObject* ground) {
    // One solid slab under the whole town; its top is the ground plane.
    BoxCollider* slab = ground->AddComponent<BoxCollider>();
    slab->SetSize({CityLayout::HALF_SIZE * 2.0f, 1.0f, CityLayout::HALF_SIZE * 2.0f});
    slab->center = {0.0f, -0.5f, 0.0f};
}

} // namespace CityObstacle
