/*
 * Turns the shop's JSON document into item tables, one per tab, and answers lookups by item id.
 * The path runs from Table, which loads the text, through FromJson, which picks one list, to
 * ReadRow, which checks a single row. The getters then serve the finished rows and go through Has
 * before they index. Bad input is logged and replaced by a default, so callers get a usable value.
 */
#include "screens/shop/ScriptableShopData.h"

#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"
#include "engine/ui/SpriteSheet.h"

#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

// Each getter calls this before indexing, so shopItems is not touched with a bad id. With 12 rows,
// ids 0 to 11 pass, while 12 and -1 are logged with the caller's prefix, as in "Hole 12 not
// found!".
bool ScriptableShopData::Has(int id, std::string_view prefix) const {
    if (id >= 0 && id < GetItemCount())
        return true;
    Debug::LogError(fmt::format("{}{} not found!", prefix, id));
    return false;
}

std::string ScriptableShopData::GetItem(int hole) const {
    return Has(hole, "Hole ") ? shopItems[hole].item : std::string{};
}
const Sprite* ScriptableShopData::GetItemIcon(int fishIcon) const {
    return Has(fishIcon, "Fish icon ") ? shopItems[fishIcon].itemIcon : nullptr;
}
Color ScriptableShopData::GetIconColor(int fishIcon) const {
    return Has(fishIcon, "Fish icon ") ? shopItems[fishIcon].iconColor : Color{1.0f};
}
std::string ScriptableShopData::GetName(int fish) const {
    return Has(fish, "Fish name ") ? shopItems[fish].name : std::string{};
}
Currency ScriptableShopData::GetCurrency(int fish) const {
    return Has(fish, "Currency of fish ") ? shopItems[fish].currency : Currency::Coin;
}
int ScriptableShopData::GetPrice(int fish) const {
    return Has(fish, "Price of fish ") ? shopItems[fish].price : 0;
}

namespace {

// Fills out field by field and may stop halfway, so on false the caller must discard out and use
// only why. The row is const, and indexing a const object by an absent key is undefined, hence
// contains before each lookup.
bool ReadRow(const nlohmann::json& row, ShopItemData& out, std::string& why) {
    if (!row.is_object()) {
        why = "not an object";
        return false;
    }
    if (!row.contains("name") || !row["name"].is_string()) {
        why = "no name";
        return false;
    }
    out.name = row["name"].get<std::string>();
    out.item = row.value("item", std::string{});
    std::string currency = row.value("currency", std::string{"coin"});
    if (currency == "coin")
        out.currency = Currency::Coin;
    else if (currency == "gem")
        out.currency = Currency::Gem;
    else if (currency == "none")
        out.currency = Currency::None;
    else {
        why = "currency '" + currency + "' is not coin, gem or none";
        return false;
    }
    // A row that is not for sale keeps price 0 and its "price" is not looked at. The range is
    // tested as long long before the narrowing to int: 2147483648 is refused here instead of
    // wrapping.
    if (out.currency != Currency::None) {
        if (!row.contains("price") || !row["price"].is_number_integer() || row["price"].get<long long>() < 0 ||
            row["price"].get<long long>() > 2147483647LL) {
            why = "the price is not a whole number from 0";
            return false;
        }
        out.price = row["price"].get<int>();
    }
    if (row.contains("icon") && row["icon"].is_string())
        out.itemIcon = SpriteSheet::Default().Find(row["icon"].get<std::string>());
    if (row.contains("color") && row["color"].is_string()) {
        std::string hex = row["color"].get<std::string>();
        uint32_t rgb = 0;
        // Parsing starts after the '#'; an empty string gets offset 0 so that the start does not
        // pass the end. from_chars stops at the first character that is not a hex digit, so
        // "#12G456" ends early and the default tint stays, while "#FF8000" gives 0xFF8000.
        auto [end, ec] = std::from_chars(hex.data() + (hex.empty() ? 0 : 1), hex.data() + hex.size(), rgb, 16);
        if (hex.size() == 7 && hex[0] == '#' && ec == std::errc() && end == hex.data() + hex.size())
            out.iconColor = Colors::Hex(rgb);
    }
    return true;
}

// The first call for any tab reads the text and builds all three tables; later calls only pick a
// pointer, which stays valid until program exit. A tab other than "holes" or "effects" gets the
// worlds table.
const ScriptableShopData* Table(std::string_view tab) {
    static const std::string text = [] {
        std::string path = AssetPath(ScriptableShopData::ASSET_PATH), body, error;
        if (!ReadTextFile(path, body, &error))
            Debug::LogError(fmt::format("Shop asset {} not read: {}!!!", path, error));
        return body;
    }();
    static const ScriptableShopData holes = ScriptableShopData::FromJson(text, "holes", ScriptableShopData::ASSET_PATH);
    static const ScriptableShopData effects =
        ScriptableShopData::FromJson(text, "effects", ScriptableShopData::ASSET_PATH);
    static const ScriptableShopData worlds =
        ScriptableShopData::FromJson(text, "worlds", ScriptableShopData::ASSET_PATH);
    return tab == "holes" ? &holes : tab == "effects" ? &effects : &worlds;
}

} // namespace

ScriptableShopData ScriptableShopData::FromJson(std::string_view text, std::string_view tab, std::string_view source) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which the check
    // below handles together with a missing list.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    std::string key(tab);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains(key) || !doc[key].is_array()) {
        Debug::LogError(fmt::format("Shop asset {} has no \"{}\" list!!!", source, tab));
        return {};
    }
    std::vector<ShopItemData> rows;
    for (size_t i = 0; i < doc[key].size(); i++) {
        ShopItemData row;
        std::string why;
        if (!ReadRow(doc[key][i], row, why)) {
            Debug::LogError(fmt::format("Shop asset {}: {} row {}: {}!!!", source, tab, i, why));
            // Replaces the whole row, since ReadRow may already have filled part of it.
            row = ShopItemData{fmt::format("{} {}", tab, i), "", nullptr, Color{1.0f}, Currency::None, 0};
        }
        rows.push_back(std::move(row));
    }
    return ScriptableShopData(std::move(rows));
}

const ScriptableShopData* ScriptableShopData::Holes() {
    return Table("holes");
}
const ScriptableShopData* ScriptableShopData::Effects() {
    return Table("effects");
}
const ScriptableShopData* ScriptableShopData::Worlds() {
    return Table("worlds");
}
