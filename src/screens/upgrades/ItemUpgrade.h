#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "screens/upgrades/UpgradeData.h"

#include <string>
#include <vector>

class Button;
class Image;
class Text;
class TutorialUpgrade;

// One upgrade of the home panel: its name with the level, the level pips, the price, the coin and
// rewarded buttons, and the max-level cover. The shown level always comes from the saved level.
class ItemUpgrade : public Component {
public:
    Ref<Text> txtName;
    Ref<GameObject> tick;
    Ref<GameObject> tutorUpgrade; // dims the items the tutorial does not point at
    Ref<GameObject> arrow;
    Ref<GameObject> maxLevelPanel;
    int level = 0;
    int price = 0;
    int gemPrice = 0;
    Ref<Image> icon;
    UpgradeType upgradeType = UpgradeType::SizeUp;
    Ref<Transform> upgradeLevelParent; // each child's first child carries a pip image
    float factor = 0.0f;
    Ref<Button> btnBuy;
    Ref<Button> btnBuyAds;
    Ref<Text> textPrice;
    Ref<Text> textGemPrice;
    std::vector<Ref<Image>> upgradeLevels;
    std::string upgradeName;
    bool isMax = false;
    TutorialUpgrade* tutorial = nullptr;

    static constexpr const char* PLACEMENT = "Upgrade";

    void Awake() override;
    void OnDestroy() override;

    void InitItem(const UpgradeData* data);
    void UpdateItem(int level, float factor, int price);
    // Buys one level with coins; refused (with an error line) when the balance cannot pay or the
    // level is at its maximum.
    void BuyItem();
    // One level for a rewarded video (no coins spent).
    void BuyItemAds();

    void SetPrice(int value);
    void SetTextPrice();
    void SetTextName(const std::string& name);
    void SetIcon(const Sprite* sprite);
    void SetLevel(int value);
    void InitItemLevel();
    void CheckPrice();
    void CheckLevel();
    bool IsMax() const { return isMax; }
    // The level limit of this item's type.
    int MaxLevel() const;
    // Whether a coin purchase is possible now: below the maximum and the balance covers the price.
    bool CanBuy() const;

private:
    void GrantLevel();
    int connection = 0;
};
