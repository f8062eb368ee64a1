#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/types/Currency.h"

#include <string>

class Button;
class GameObject;
class Image;
class Text;
struct Sprite;

// One item of a shop tab: its name, picture, price and the states the player sees (locked, for sale,
// owned, chosen). Choosing saves the item at once; buying pays through the home counters.
class ItemShop : public Component {
public:
    enum class ItemType { Hole = 0, Effect = 1, World = 2 };
    // A price shows the icon of its currency: the coin (sprite 0) or the gem (sprite 1).
    static constexpr const char* PRICE_FORMAT = "<sprite=0> {}";
    static constexpr const char* GEM_PRICE_FORMAT = "<sprite=1> {}";

    Currency currency = Currency::Coin;
    ItemType _itemType = ItemType::Hole;
    Ref<Text> txtName;
    Ref<GameObject> itemChoose;
    Ref<GameObject> btnLock;
    Ref<GameObject> tick;
    int id = 0;
    int price = 0;
    int gemPrice = 0;
    Ref<Button> btnChoose;
    Ref<Image> icon;
    Ref<GameObject> unlockedItem;
    Ref<GameObject> lockedItem;
    Ref<Button> btnBuy;
    Ref<Button> btnBuyGem;
    Ref<Text> textPrice;
    Ref<Text> textGemPrice;

    // Wires the choose and buy buttons.
    void Awake() override;

    void SetItem();
    void BuyItem();
    void BuyItemGem();
    void InitItem();
    void SetFinalChoose();
    void CheckPrice();
    void SetCurrency(Currency value);
    void SetPrice(int value);
    void SetTextPrice();
    void SetGemPrice(int value);
    void SetTextGemPrice();
    void SetTextName(const std::string& value);
    void SetIcon(const Sprite* sprite);
    void SetItemChoose(bool isChoose);

    // Whether the item is owned in its category, from the saved state.
    bool IsOwned() const;

private:
    void MarkOwned();
    void Purchased();
};
