/*
 * Puts working holes into an already built City by lending the scene's ground to a TestLevel,
 * which assembles the trigger, rim and sensor. Attach has to succeed before Add is called, because
 * AddHole cuts each private ground copy from the half size and collider stored there.
 */
#include "support/levels/CityHoles.h"

#include "content/city/CityLayout.h"
#include "content/skins/HoleSkinStyles.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/HoleOpening.h"
#include "world/hole/HoleController.h"
#include "world/hole/ScriptableHoleData.h"

bool CityHoles::Attach() {
    level.ground = GameObject::Find("Ground");
    level.groundCollider = level.ground ? level.ground->GetComponent<Collider>() : nullptr;
    level.groundHalf = CityLayout::HALF_SIZE;
    if (!level.groundCollider) {
        Debug::LogError("City ground null!!!");
        return false;
    }
    return true;
}

HoleController* CityHoles::Add(const Vector3& position, float scale, int skin, const std::string& name) {
    // AddHole opens a scope of its own inside this one; the outer one spans the opening, colour
    // and skin as well.
    BuildScope scope;
    HoleController* hole = level.AddHole(position, scale, ScriptableHoleData::Default(), name);
    HoleOpening* opening = hole->GetGameObject()->AddComponent<HoleOpening>();
    opening->rimColor = HoleSkinStyles::GetColor(skin);
    hole->holeColor = opening->rimColor;
    // Beside the skin holder, whose contents the hole replaces from the skin table when it starts.
    HoleSkinStyles::CreateModel(skin, hole->GetTransform());
    return hole;
}
