#pragma once

#include "engine/render/Color.h"
#include "services/types/Currency.h"

#include <string>
#include <string_view>
#include <vector>

struct Sprite;

// One row of a shop table: what the item is called, its model's resource path, its picture (a sprite
// of the game's sheet, tinted) and how it is sold.
struct ShopItemData {
    std::string name;
    std::string item;
    const Sprite* itemIcon = nullptr;
    Color iconColor{1.0f};
    Currency currency = Currency::Coin;
    int price = 0;
};

// One tab's item table, indexed by item id. Lookups past the end log an error and give a default.
class ScriptableShopData {
public:
    static constexpr const char* ASSET_PATH = "data/shop_data.json";

    ScriptableShopData() = default;
    explicit ScriptableShopData(std::vector<ShopItemData> rows) : shopItems(std::move(rows)) {}

    int GetItemCount() const { return static_cast<int>(shopItems.size()); }
    std::string GetItem(int hole) const;
    const Sprite* GetItemIcon(int fishIcon) const;
    Color GetIconColor(int fishIcon) const;
    std::string GetName(int fish) const;
    Currency GetCurrency(int fish) const;
    int GetPrice(int fish) const;

    // Reads one tab, `tab` ("holes", "effects" or "worlds"), of the shop document: an array of rows
    // {"name", "item", "icon", "color", "currency": "coin"|"gem"|"none", "price"}. A row that does not
    // read is kept as a "none" row named after its id, with an error line, so ids never shift; a
    // document that does not parse gives no rows and an error line.
    static ScriptableShopData FromJson(std::string_view text, std::string_view tab, std::string_view source);
    // The game's tables, read once from the shop asset.
    static const ScriptableShopData* Holes();
    static const ScriptableShopData* Effects();
    static const ScriptableShopData* Worlds();

private:
    std::vector<ShopItemData> shopItems;
    bool Has(int id, std::string_view prefix) const;
};
