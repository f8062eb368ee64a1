/*
 * Turns the shop's JSON document into three item tables and answers lookups in them by id. Parse
 * reads the text tab by tab through ReadTab, which passes each row to ReadRow, and hands over the
 * result only when all three tabs are good. Holes, Effects and Worlds share one set of tables,
 * loaded at the first call of any of them, with the built-in copy as the fallback. The lookups go
 * through Has, so an id outside the table costs a log line and yields a default.
 */
#include "screens/shop/ScriptableShopData.h"

#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"
#include "engine/ui/SpriteSheet.h"
#include "screens/shop/ShopManager.h"
#include "world/resources/DataAssetJson.h"

#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

// Valid ids run from 0 to the row count less one, so an empty table refuses them all. The prefix
// only words the message: GetPrice(-1) logs "Price of fish -1 not found!".
bool ScriptableShopData::Has(int id, std::string_view prefix) const {
    if (id >= 0 && id < GetItemCount())
        return true;
    Debug::LogError(fmt::format("{}{} not found!", prefix, id));
    return false;
}

std::string ScriptableShopData::GetItem(int hole) const {
    return Has(hole, "Hole ") ? shopItems[hole].item : std::string{};
}
// Null can also come from a row that names no icon; only a missing row is logged.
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

// Counted in bytes, not letters: a name of 64 bytes passes and 65 is refused, so letters that take
// two bytes in UTF-8 fit only 32 times.
constexpr size_t MAX_NAME_BYTES = 64;

// Fills `out` field by field, so after a false return it may be half filled and must be dropped,
// as ReadTab does. `why` gives only the reason; ReadTab puts the tab and row number in front, as
// in "holes row 2: no name".
bool ReadRow(const nlohmann::json& row, ShopItemData& out, std::string& why) {
    if (!row.is_object()) {
        why = "not an object";
        return false;
    }
    // The contains test has to come first, because operator[] on a const json object must not be
    // given a key that is absent.
    if (!row.contains("name") || !row["name"].is_string()) {
        why = "no name";
        return false;
    }
    out.name = row["name"].get<std::string>();
    if (out.name.empty() || out.name.size() > MAX_NAME_BYTES) {
        why = fmt::format("the name is empty or longer than {} bytes", MAX_NAME_BYTES);
        return false;
    }
    // The type is tested before value() is called, since value() throws on a value of another
    // type. An absent item is accepted and becomes an empty path.
    if (row.contains("item") && !row["item"].is_string()) {
        why = "the item is not a resource path";
        return false;
    }
    out.item = row.value("item", std::string{});
    if (row.contains("currency") && !row["currency"].is_string()) {
        why = "the currency is not coin, gem or none";
        return false;
    }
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
    // An item with currency "none" keeps price 0, and a price written in its row is not even
    // looked at.
    if (out.currency != Currency::None) {
        // Read as long long so that the range is tested before the value is narrowed: 2147483647
        // passes, 2147483648 is refused. A price written as 10.0 or "10" is not an integer in JSON
        // terms and fails too.
        if (!row.contains("price") || !row["price"].is_number_integer() || row["price"].get<long long>() < 0 ||
            row["price"].get<long long>() > 2147483647LL) {
            why = "the price is not a whole number from 0";
            return false;
        }
        out.price = row["price"].get<int>();
    }
    if (row.contains("icon") && row["icon"].is_string())
        out.itemIcon = SpriteSheet::Default().Find(row["icon"].get<std::string>());
    if (row.contains("color")) {
        std::string hex = row["color"].is_string() ? row["color"].get<std::string>() : std::string{};
        uint32_t rgb = 0;
        // Parsing starts behind the '#'; an empty string, which also stands for a color that is
        // not text, has no such character to skip.
        auto [end, ec] = std::from_chars(hex.data() + (hex.empty() ? 0 : 1), hex.data() + hex.size(), rgb, 16);
        // "#3f7fe8" has 7 characters and its six digits parse to the very end. "#3f7fg8" stops at
        // the g, so `end` falls short and the row is refused.
        if (hex.size() != 7 || hex[0] != '#' || ec != std::errc() || end != hex.data() + hex.size()) {
            why = fmt::format("color {} is not like \"#3f7fe8\"", row["color"].dump());
            return false;
        }
        out.iconColor = Colors::Hex(rgb);
    }
    return true;
}

// One tab of the document: `count` rows, each of them readable.
bool ReadTab(const nlohmann::json& doc, const char* tab, int count, ScriptableShopData& out, std::string& error) {
    if (!doc.contains(tab) || !doc[tab].is_array()) {
        error = fmt::format("has no \"{}\" list", tab);
        return false;
    }
    const auto& list = doc[tab];
    // The exact count ensures that each id from 0 to count - 1 has a row.
    if (list.size() != static_cast<size_t>(count)) {
        error = fmt::format("{}: has {} rows, not {}", tab, list.size(), count);
        return false;
    }
    std::vector<ShopItemData> rows;
    for (size_t i = 0; i < list.size(); i++) {
        ShopItemData row;
        std::string why;
        if (!ReadRow(list[i], row, why)) {
            error = fmt::format("{} row {}: {}", tab, i, why);
            return false;
        }
        rows.push_back(std::move(row));
    }
    // Assigned only once the whole list has been read, so a bad row leaves the table as it was.
    out = ScriptableShopData(std::move(rows));
    return true;
}

// The local static is filled on the first call and kept until the program ends, so pointers into
// it stay valid and later changes to the asset are not picked up.
const ScriptableShopData::Tables& Asset() {
    static const ScriptableShopData::Tables tables =
        ScriptableShopData::Load(AssetPath(ScriptableShopData::ASSET_PATH));
    return tables;
}

} // namespace

std::string_view BuiltinShopDataJson();

bool ScriptableShopData::Parse(std::string_view json, Tables& out, std::string& error) {
    nlohmann::json doc;
    if (!ParseDataAssetJson(json, doc, error))
        return false;
    if (!doc.is_object()) {
        error = "expected an object with \"holes\", \"effects\" and \"worlds\" lists";
        return false;
    }
    // Collected in a local first: if the effects fail after the holes were read, the caller's
    // tables still hold none of it. The chain stops at the first bad tab, which is the one `error`
    // describes.
    Tables tables;
    if (!ReadTab(doc, "holes", ShopManager::MAX_HOLE, tables.holes, error) ||
        !ReadTab(doc, "effects", ShopManager::MAX_EFFECT, tables.effects, error) ||
        !ReadTab(doc, "worlds", ShopManager::MAX_WORLD, tables.worlds, error))
        return false;
    out = std::move(tables);
    return true;
}

const ScriptableShopData::Tables& ScriptableShopData::Builtin() {
    static const Tables tables = ParseBuiltinAsset<Tables>(BuiltinShopDataJson(), "Shop data", Parse);
    return tables;
}

// Builtin() is evaluated as an argument, so the built-in copy is parsed even when the file at
// `path` turns out to be readable.
ScriptableShopData::Tables ScriptableShopData::Load(const std::string& path) {
    return LoadDataAsset(path, "Shop data", Builtin(), "shop items", Parse);
}

const ScriptableShopData* ScriptableShopData::Holes() {
    return &Asset().holes;
}
const ScriptableShopData* ScriptableShopData::Effects() {
    return &Asset().effects;
}
const ScriptableShopData* ScriptableShopData::Worlds() {
    return &Asset().worlds;
}
