/*
 * Supplies the home screen's 3D content in two ways. FillLoader gives any template loader its skin
 * table, names and home models, and HomeScene calls it for its own loader. Build sets up a plain
 * view of its own instead: a loader, a light, the camera's pose and a HomeShowcase with holders
 * for the world and the skin.
 */
#include "content/home/HomeShowcaseLayout.h"

#include "content/city/CityMaterials.h"
#include "content/kit/PropCache.h"
#include "content/templates/MatchTemplates.h"
#include "content/templates/SkinTemplates.h"
#include "content/worlds/Worlds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "screens/home/HomeShowcase.h"
#include "world/opponents/ScriptablePlayerNameData.h"
#include "world/resources/HoleGameResources.h"

#include <fmt/format.h>

namespace HomeShowcaseLayout {

// Worlds are registered before their models are loaded. The list is cleared first, so filling the
// same loader twice leaves no duplicates, and a model's position in the list is its world number.
void FillLoader(HoleGameResources& loader) {
    Worlds::Register();
    loader.holeSkinDatas = HoleSkins();
    loader.namesDatas = ScriptablePlayerNameData::Asset();
    loader.worldsSkinMainhome.clear();
    for (int world = 0; world < Worlds::COUNT; world++)
        loader.worldsSkinMainhome.push_back(Resources::Load(fmt::format("HomeWorlds/{}", world)));
}

void Build() {
    RegisterMatchTemplates();
    GameObject* loaderObject = GameObject::Create("HoleGameResources");
    FillLoader(*loaderObject->AddComponent<HoleGameResources>());

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    Light* light = sun->AddComponent<Light>();
    light->intensity = 0.85f;
    light->ambientSky = Colors::Hex(0xb4c6e0);
    light->ambientGround = Colors::Hex(0x6f6a7c);

    // The camera looks down on the model from the front, leaving the upper screen to the title.
    if (GameObject* cameraObject = GameObject::FindWithTag("MainCamera")) {
        // From 30 up, a pitch of 38 degrees meets the ground about 38.4 units ahead, near z = 8.4.
        // The hole at the origin therefore appears below the middle of the view. Without a tagged
        // camera this step is skipped; none is created.
        cameraObject->GetTransform()->SetPosition({0.0f, 30.0f, -30.0f});
        cameraObject->GetTransform()->SetEulerAngles({38.0f, 0.0f, 0.0f});
        if (Camera* camera = cameraObject->GetComponent<Camera>()) {
            camera->fieldOfView = 50.0f;
            camera->farClipPlane = 300.0f;
        }
    }

    GameObject* showcaseObject = GameObject::Create("HomeShowcase");
    auto* showcase = showcaseObject->AddComponent<HomeShowcase>();
    showcase->worldHolder = GameObject::Create("World", showcaseObject->GetTransform())->GetTransform();
    GameObject* hole = GameObject::Create("HoleMain", showcaseObject->GetTransform());
    hole->GetTransform()->SetLocalScale(Vector3{3.0f});
    // The opening itself: a dark disc just over the model's ground.
    auto opening = CachedProp("home-opening", [](MeshBuilder& b) {
        // Under the hole's scale of 3 the radius of 0.5 gives an opening 3 units across.
        b.Cylinder({0, 0.0f, 0}, 0.5f, 0.02f, 24, Colors::Hex(0x0d0f14));
    });
    GameObject* disc = GameObject::Create("Opening", hole->GetTransform());
    disc->AddComponent<MeshRenderer>(opening, CityMaterials::Props());
    // The skin holder is separate from the disc, so the rim can be exchanged without touching the
    // opening.
    showcase->holeSkin = GameObject::Create("Skin", hole->GetTransform())->GetTransform();
}

} // namespace HomeShowcaseLayout
