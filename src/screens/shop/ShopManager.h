#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "services/save/DataGame.h"

#include <vector>

class Button;
class GameObject;
class ItemShop;
class ScriptableShopData;
class Text;
class Transform;
struct Prefab;

// The home screen's shop: three tabs (hole skins, swallow effects, worlds) of items built once from
// their tables. It slides in from the right and always opens on the hole tab.
class ShopManager : public Component {
public:
    enum class ShopType { Hole = 0, Effect = 1, World = 2 };

    static inline Ref<ShopManager> instance;
    static constexpr Color BLUE{0.0f, 0.6862745f, 1.0f, 1.0f};
    static constexpr int MAX_ITEM = 30;
    static constexpr int MAX_HOLE = DataGame::HOLE_COUNT;
    static constexpr int MAX_EFFECT = DataGame::EFFECT_COUNT;
    static constexpr int MAX_WORLD = DataGame::WORLD_COUNT;
    static constexpr float SLIDE = 1200.0f;
    static constexpr float SLIDE_SECONDS = 0.2f;
    // Each item's appear tween waits this much longer than the one before, so a tab's items pop in
    // one after the other.
    static constexpr float APPEAR_STAGGER = 0.05f;

    Ref<Button> btnHole, btnEffect, btnWorld;
    Ref<Text> textHole, textEffect, textWorld;
    Ref<Transform> panelShop;
    Ref<GameObject> holeChoose, effectChoose, worldChoose;
    Ref<GameObject> holeView, effectView, worldView;
    const Prefab* itemHole = nullptr;
    const Prefab* itemEffect = nullptr;
    const Prefab* itemWorld = nullptr;
    Ref<Transform> itemHoleList, itemEffectList, itemWorldList;
    const ScriptableShopData* holeDatas = nullptr;
    const ScriptableShopData* effectDatas = nullptr;
    const ScriptableShopData* worldDatas = nullptr;
    ShopType _shopType = ShopType::Hole;

    // Wires the tabs and builds every item.
    void Awake() override;
    // Starts closed.
    void Start() override;
    void OnDestroy() override;

    // The home screen's shop button: opens the shop of the current home scene, if there is one.
    static void Open();
    void OpenShop(bool isOpen);
    void OpenShopHole();
    void OpenShopEffect();
    void OpenShopWorld();
    void InitItems();
    void InitShopHole();
    void InitShopEffect();
    void InitShopWorld();
    void ItemChoose(int id);
    void CheckBuy();

    // Item `id` of a tab, or null.
    ItemShop* Item(ShopType tab, int id) const;
    std::vector<ItemShop*> Items(ShopType tab) const;

private:
    void InitShop(Transform* list, const ScriptableShopData* table);
    void ShowTab(ShopType tab);
    bool sliding = false;
};
