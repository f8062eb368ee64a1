#include "content/city/CityObstacle.h"

#include "content/city/CityLayers.h"
#include "content/city/CityLayout.h"
#include "content/worlds/WorldProp.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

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
    return WorldObstacle::Create(CityPropName(prop.kind), CityPropMesh(prop), CityPropPoints(prop), prop.position,
                                 prop.yaw, BlockOf(prop.position), parent);
}

void Setup(GameObject& object, const CityProp& prop) {
    WorldObstacle::Setup(object, CityPropMesh(prop), CityPropPoints(prop), prop.position, prop.yaw,
                         BlockOf(prop.position));
}

void AddGroundBody(GameObject* ground) {
    // One solid slab under the whole town; its top is the ground plane.
    BoxCollider* slab = ground->AddComponent<BoxCollider>();
    slab->SetSize({CityLayout::HALF_SIZE * 2.0f, 1.0f, CityLayout::HALF_SIZE * 2.0f});
    slab->center = {0.0f, -0.5f, 0.0f};
}

} // namespace CityObstacle
