#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

struct Prefab;
class ItemUpgrade;
class ScriptableUpgradeData;
class TutorialUpgrade;

// The home screen's upgrade panel (Single mode only): one item per upgrade type made from the item
// template, refreshed from the saved levels, which also stores the factors the next match reads.
class UpgradeManager : public Component {
public:
    static inline Ref<UpgradeManager> instance;
    Ref<TutorialUpgrade> tutorial;
    static constexpr int TOTAL_UPGRADE_TYPE = 3;
    Ref<Transform> itemListParent;
    const ScriptableUpgradeData* upgradeDatas = nullptr;
    const Prefab* itemUpgrade = nullptr;
    std::vector<ItemUpgrade*> itemUpgradeList;

    static constexpr float SLIDE = 1200.0f;
    static constexpr float SLIDE_SECONDS = 0.2f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Slides the panel in (and refreshes it) or out (and shrinks the home hole back to level 0).
    void OpenUpgrade(bool isOpen);
    void UpdateItems();
    bool IsShown() const { return shown; }
    ItemUpgrade* Item(int index) const;

private:
    void CreateItems();
    bool shown = false;
};
