/*
 * Keeps two kinds of state behind one set of static getters: static pointers that Awake fills from
 * the fixed paths, and members of a single object reached through `instance`. Callers need no
 * reference to the component, but a loader must have woken first. The prefab pointers are plain
 * ones, and nothing in this class deletes what they point to.
 */
#pragma once

#include "engine/core/Component.h"

#include <vector>

struct Prefab;
class PoolingObstaclesBuild;
class ScriptablePlayerNameData;
class ScriptableSkinData;

// Loads the match's template objects by resource path. The first loader becomes `instance` and
// survives scene loads; the getters report what is missing.
class HoleGameResources : public Component {
public:
    // A raw pointer, set by the first Awake and cleared when that same object gets OnDestroy.
    static inline HoleGameResources* instance = nullptr;

    static constexpr const char* POOLING_POINT_PATH = "Pooling/PoolingPoint/PoolingPoint";
    static constexpr const char* POOLING_WEAPON_PATH = "Pooling/PoolingWeapon/PoolingWeapons";
    static constexpr const char* POOLING_HIT_PATH = "Pooling/PoolingWeapon/PoolingHit";
    static constexpr const char* HOLES_PATH = "HolePrefabs/Holes";
    static constexpr const char* PLAYER_PATH = "HolePrefabs/Player/Player";
    static constexpr const char* FORTRESS_PATH = "BuildFortressPrefabs/BuildFortress";
    static constexpr const char* FORTRESS_UI_PATH = "BuildFortressPrefabs/FortressProgressUI";
    static constexpr const char* POOLING_OBSTACLES_PATH = "PoolingObstacles/{0}/PoolingObstacles";

    // Shared by all loaders: the latest Awake overwrites these seven, and the end of the
    // `instance` loader resets them.
    static inline const Prefab* poolingPoint = nullptr;
    static inline const Prefab* poolingWeapon = nullptr;
    static inline const Prefab* poolingHit = nullptr;
    static inline const Prefab* holes = nullptr;
    static inline const Prefab* player = nullptr;
    static inline const Prefab* fortress = nullptr;
    static inline const Prefab* fortressProgressUI = nullptr;

    // Set by the scene builder.
    const ScriptableSkinData* holeSkinDatas = nullptr;
    const ScriptablePlayerNameData* namesDatas = nullptr;
    // Indexed by world number, starting at 0.
    std::vector<const Prefab*> worldsSkinMainhome;
    // When false, GetWorldMainHome reports a missing world without looking at the list, whatever
    // it holds.
    bool hasWorldsSkinMainhome = true;
    // InitObstacles fills this on `instance` alone, for the world that is current at that moment.
    const Prefab* poolingObstacles = nullptr;

    void Awake() override;
    void OnDestroy() override;

    static const Prefab* GetPoolingPoint();
    static const Prefab* GetPoolingWeapon();
    static const Prefab* GetPoolingHit();
    static const Prefab* GetHoles();
    static const Prefab* GetPlayer();
    static const Prefab* GetFotress();
    static const Prefab* GetFotressUI();
    static const ScriptableSkinData* GetHoleSkinDatas();
    static const ScriptablePlayerNameData* GetNameDatas();
    static const Prefab* GetWorldMainHome(int world);
    static const Prefab* GetWorldMainHome();
    // The template of the selected world's build-model pool, or none.
    static const Prefab* GetPoolingObstacle();
    // Does nothing without an instance. After the current world changes it has to run again, or
    // GetPoolingObstacle keeps giving the former world's template.
    static void InitObstacles();
};
