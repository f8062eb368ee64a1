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

    // The three tabs of the shop document.
    struct Tables;
    // Reads the shop document {"holes": [...], "effects": [...], "worlds": [...]}, each tab exactly as
    // many rows as the shop shows, a row {"name", "item", "icon", "color", "currency": "coin"|"gem"|
    // "none", "price"} with a price from 0 for an item on sale. False with `error` naming the first
    // fault; `out` is left untouched then.
    static bool Parse(std::string_view json, Tables& out, std::string& error);
    // The document at `path`, or the built-in one with an error line naming the file and the fault.
    static Tables Load(const std::string& path);
    // The copy of the shipped asset built into the program.
    static const Tables& Builtin();
    // The game's tables, read once from the shop asset.
    static const ScriptableShopData* Holes();
    static const ScriptableShopData* Effects();
    static const ScriptableShopData* Worlds();

private:
    std::vector<ShopItemData> shopItems;
    bool Has(int id, std::string_view prefix) const;
};

struct ScriptableShopData::Tables {
    ScriptableShopData holes, effects, worlds;
};
