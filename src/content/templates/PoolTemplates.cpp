/*
 * Registers the builders for the things a match spawns over and over: eight kinds of projectile
 * with their hit bursts, floating texts and the props that fly into a fortress. Each builder
 * dresses an empty root object, and the pool builders then fetch those prefabs by path, so the
 * path formats in both places must agree. The weapon kind index ties everything together: it picks
 * the name, the colour, the size, the gravity and the WeaponType. Build models are indexed by
 * world, size and variant in the same way.
 */
#include "content/templates/PoolTemplates.h"

#include "bossfight/weapons/PoolingWeapon.h"
#include "bossfight/weapons/Weapon.h"
#include "content/city/CityMaterials.h"
#include "content/kit/BossEffects.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/WeaponLooks.h"
#include "content/templates/FortressTemplates.h"
#include "content/worlds/BuildModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "world/pools/AutoDisable.h"
#include "world/pools/PoolingObstaclesBuild.h"
#include "world/pools/PoolingTexts.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace {

// The order is a contract: a position here is cast straight to WeaponType and also indexes the
// colours. The strings become parts of resource paths, so changing one changes the path of its
// projectile and its hit effect.
constexpr std::array<const char*, WEAPON_TYPE_COUNT> KIND_NAMES{"Bullet",      "Arrow",     "Fireball",   "Electric",
                                                                "SpellOrange", "SpellBlue", "SpellGreen", "Commet"};

// Each kind's colour, for its body, its trail and its hit.
constexpr const auto& KIND_COLORS = WeaponLooks::COLORS;

// The glowing body of a projectile: a ball for the spells, a dart for bullets and arrows.
void ProjectileLook(GameObject& root, int kind) {
    // Both meshes are built once, on the first call, and shared by every projectile; only the
    // material is made anew, because its colour depends on the kind.
    static const std::shared_ptr<Mesh> ball = MeshBuilder().Sphere(Vector3{0.0f}, 1.0f, 8, 5, Colors::white).Build();
    static const std::shared_ptr<Mesh> dart =
        MeshBuilder().Box(Vector3{0.0f}, Vector3{0.5f, 0.5f, 2.4f}, Colors::white).Build();
    auto material = std::make_shared<Material>(fmt::format("Weapon{}", kind), KIND_COLORS[kind]);
    material->shader = ShaderKind::Unlit;
    GameObject* look = GameObject::Create("Look", root.GetTransform());
    // Darts keep scale 1, while the balls grow with the kind: kind 2 gets 0.8 and kind 7 gets 1.3.
    look->GetTransform()->SetLocalScale(Vector3{kind < 2 ? 1.0f : 0.6f + 0.1f * kind});
    look->AddComponent<MeshRenderer>(kind < 2 ? dart : ball, material)->castShadows = false;
    BossEffects::Particles(root.GetTransform(), "Trail", BossEffects::Kind::Trail, 2.5f, KIND_COLORS[kind]);
}

void RegisterProjectiles() {
    for (int kind = 0; kind < WEAPON_TYPE_COUNT; kind++) {
        // The kind is captured by value, since the loop variable is gone by the time a stored
        // builder runs.
        Resources::Register(fmt::format("Weapons/{}", KIND_NAMES[kind]), [kind](GameObject& root) {
            root.layer = WEAPON_LAYER_INDEX;
            ProjectileLook(root, kind);
            auto* collider = root.AddComponent<SphereCollider>();
            // The radius runs from 0.6 for kind 0 to 1.3 for kind 7. From kind 2 up it is the same
            // formula as the ball's scale, so change the two together.
            collider->SetRadius(0.6f + 0.1f * kind);
            auto* body = root.AddComponent<Rigidbody>();
            // Bullets and arrows fly straight; the heavier spells drop.
            body->SetUseGravity(kind >= static_cast<int>(WeaponType::Fireball));
            auto* weapon = root.AddComponent<Weapon>();
            weapon->type = static_cast<WeaponType>(kind);
        });
        Resources::Register(fmt::format("Effects/Hit{}", KIND_NAMES[kind]), [kind](GameObject& root) {
            BossEffects::Particles(root.GetTransform(), "Burst", BossEffects::Kind::Hit, 4.0f, KIND_COLORS[kind]);
            root.AddComponent<AutoDisable>();
        });
    }
}

void RegisterWeaponPools() {
    Resources::Register("Pooling/PoolingWeapon/PoolingWeapons", [](GameObject& root) {
        auto* pool = root.AddComponent<PoolingWeapon>();
        // Filling the list in KIND_NAMES order keeps each prefab at the index of its WeaponType.
        // The hit pool below does the same, so one index finds a projectile and its matching
        // burst.
        for (const char* kind : KIND_NAMES)
            pool->weaponList.push_back(Resources::Load(fmt::format("Weapons/{}", kind)));
        pool->poolAmount = 20;
        pool->weaponsLimit = 100;
    });
    Resources::Register("Pooling/PoolingWeapon/PoolingHit", [](GameObject& root) {
        auto* pool = root.AddComponent<PoolingHit>();
        for (const char* kind : KIND_NAMES)
            pool->weaponList.push_back(Resources::Load(fmt::format("Effects/Hit{}", kind)));
        pool->poolAmount = 10;
    });
}

void RegisterTextPools() {
    Resources::Register("UI/FloatingText", [](GameObject& root) {
        auto* rt = root.AddComponent<RectTransform>();
        rt->Place(AnchorPreset::Center, Vector2{0.0f}, Vector2{400.0f, 90.0f});
        auto* text = root.AddComponent<Text>();
        text->fontSize = 60.0f;
        text->color = Vector4{1.0f, 1.0f, 1.0f, 1.0f};
        // A heavy dark edge: the texts rise over light pavement as often as over grass.
        text->outlineColor = Vector4{0.0f, 0.0f, 0.0f, 0.9f};
        text->outlineWidth = 3.0f;
        // The texts float over the interface, so they must not catch the pointer in place of what
        // lies under them.
        text->raycastTarget = false;
    });
    Resources::Register("Pooling/PoolingPoint/PoolingPoint", [](GameObject& root) {
        root.AddComponent<RectTransform>();
        auto* pool = root.AddComponent<PoolingPoint>();
        pool->objectToPool = Resources::Load("UI/FloatingText");
        pool->amountToPool = 12;
    });
}

// The world's prop inside a holder of edge 1: the holder's scale gives its size.
void AddBuildModel(GameObject& root, const std::shared_ptr<Mesh>& mesh) {
    // Without a mesh the holder stays an empty object that still has its scale.
    if (!mesh)
        return;
    Vector3 size = mesh->GetBounds().Size();
    // Dividing by the longest side fits the prop into a unit cube with its proportions kept: a 2
    // by 4 by 3 mesh is scaled by 0.25 to 0.5 by 1 by 0.75. The floor of 0.01 prevents a division
    // by zero for a mesh without extent.
    float largest = std::max({size.x, size.y, size.z, 0.01f});
    GameObject* model = GameObject::Create("Model", root.GetTransform());
    model->GetTransform()->SetLocalScale(Vector3{1.0f / largest});
    model->AddComponent<MeshRenderer>(mesh, CityMaterials::Props());
}

// Each world's build models: its own props in three sizes.
void RegisterBuildModels() {
    const char* sizes[] = {"Small", "Medium", "Big"};
    for (int world = 0; world < WORLD_COUNT; world++) {
        for (int s = 0; s < 3; s++)
            for (int i = 0; i < 2; i++) {
                // The longest side of the finished model. The size step gives 0.6, 1.2 or 1.8, the
                // second variant adds 15 percent and each later world 5 percent. World 2's second
                // big model is 1.8 * 1.25 = 2.25.
                float edge = (0.6f + 0.6f * s) * (1.0f + 0.15f * i + 0.05f * world);
                Resources::Register(fmt::format("BuildModels/{}/{}{}", world, sizes[s], i),
                                    [edge, world, s, i](GameObject& root) {
                                        root.GetTransform()->SetLocalScale(Vector3{edge});
                                        AddBuildModel(root, BuildModels::Mesh(world, s, i));
                                    });
            }
        // The array of size names is copied into the builder because the local one ends with this
        // function; the literals it points to live on.
        Resources::Register(fmt::format("PoolingObstacles/{}/PoolingObstacles", world), [world,
                                                                                         sizes](GameObject& root) {
            auto* pool = root.AddComponent<PoolingObstaclesBuild>();
            pool->amountToPool = 30;
            // The lists stand in the same order as the size names, so index s means the same size
            // in both.
            std::vector<const Prefab*>* lists[] = {&pool->smallObstacles, &pool->mediumObstacles, &pool->bigObstacles};
            for (int s = 0; s < 3; s++)
                for (int i = 0; i < 2; i++)
                    lists[s]->push_back(Resources::Load(fmt::format("BuildModels/{}/{}{}", world, sizes[s], i)));
        });
    }
}

} // namespace

void RegisterPoolTemplates() {
    RegisterProjectiles();
    RegisterWeaponPools();
    RegisterTextPools();
    RegisterBuildModels();
}
