/*
 * Fills a set of static template pointers when a loader wakes and hands them out through static
 * getters, nearly all of which log an error when they have nothing to give. The seven common
 * templates are class-wide, while the skin, name, home-world and obstacle data sit on the object
 * held in `instance`. Awake therefore has to run before the getters are of use.
 */
#include "world/resources/HoleGameResources.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "services/save/DataGame.h"

#include <fmt/format.h>

namespace {
// The null is logged and still returned, so the caller has to test the result itself.
const Prefab* Checked(const Prefab* value, const char* message) {
    if (!value)
        Debug::LogError(message);
    return value;
}
} // namespace

void HoleGameResources::Awake() {
    // A later loader leaves `instance` alone but still runs the loads below. They overwrite the
    // shared statics, and InitObstacles then stores its result on the first loader, not on this
    // one.
    if (!instance) {
        instance = this;
        DontDestroyOnLoad(GetGameObject());
    }
    poolingPoint = Resources::Load(POOLING_POINT_PATH);
    poolingWeapon = Resources::Load(POOLING_WEAPON_PATH);
    poolingHit = Resources::Load(POOLING_HIT_PATH);
    holes = Resources::Load(HOLES_PATH);
    player = Resources::Load(PLAYER_PATH);
    fortress = Resources::Load(FORTRESS_PATH);
    fortressProgressUI = Resources::Load(FORTRESS_UI_PATH);
    InitObstacles();
}

void HoleGameResources::OnDestroy() {
    // The surviving loader only goes with the process (or a test's engine): forget what it loaded.
    if (instance == this) {
        // A second loader destroyed with its scene skips this, or it would empty the statics while
        // the first loader still lives.
        instance = nullptr;
        poolingPoint = poolingWeapon = poolingHit = holes = player = fortress = fortressProgressUI = nullptr;
    }
}

const Prefab* HoleGameResources::GetPoolingPoint() {
    return Checked(poolingPoint, "Pool point null!!!");
}
const Prefab* HoleGameResources::GetPoolingWeapon() {
    return Checked(poolingWeapon, "Pool weapon null!!!");
}
const Prefab* HoleGameResources::GetPoolingHit() {
    return Checked(poolingHit, "Pool hit null!!!");
}
const Prefab* HoleGameResources::GetHoles() {
    return Checked(holes, "Holes null!!!");
}
const Prefab* HoleGameResources::GetPlayer() {
    return Checked(player, "Player null!!!");
}
const Prefab* HoleGameResources::GetFotress() {
    return Checked(fortress, "Fortress null!!!");
}
const Prefab* HoleGameResources::GetFotressUI() {
    return Checked(fortressProgressUI, "Fortress UI null!!!");
}

const ScriptableSkinData* HoleGameResources::GetHoleSkinDatas() {
    const ScriptableSkinData* datas = instance ? instance->holeSkinDatas : nullptr;
    if (!datas)
        Debug::LogError("Hole skin datas null!!!");
    return datas;
}

const ScriptablePlayerNameData* HoleGameResources::GetNameDatas() {
    const ScriptablePlayerNameData* datas = instance ? instance->namesDatas : nullptr;
    if (!datas)
        Debug::LogError("Name datas null!!!");
    return datas;
}

const Prefab* HoleGameResources::GetWorldMainHome(int world) {
    if (!instance || !instance->hasWorldsSkinMainhome) {
        Debug::LogError("World null");
        return nullptr;
    }
    auto& worlds = instance->worldsSkinMainhome;
    if (world < 0 || world >= static_cast<int>(worlds.size())) {
        // The callers pass valid worlds; a bad one must still not read past the array.
        Debug::LogError(fmt::format("World {} null", world));
        return nullptr;
    }
    // An entry that is itself null is returned without an error line.
    return worlds[world];
}

const Prefab* HoleGameResources::GetWorldMainHome() {
    return GetWorldMainHome(DataGame::GetCurrentWorld());
}

// Null comes back without an error line here, unlike from the other getters.
const Prefab* HoleGameResources::GetPoolingObstacle() {
    return instance ? instance->poolingObstacles : nullptr;
}

void HoleGameResources::InitObstacles() {
    if (!instance)
        return;
    // For world 2 the path is PoolingObstacles/2/PoolingObstacles. The result replaces the
    // template of the world loaded before.
    instance->poolingObstacles =
        Resources::Load(fmt::format("PoolingObstacles/{}/PoolingObstacles", DataGame::GetCurrentWorld()));
}
