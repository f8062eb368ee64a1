/*
 * Turns the JSON upgrade table into typed rows and answers look-ups by upgrade type. Parsing fills
 * a local list, checks each row and then the set as a whole, and moves the list into the result
 * only at the end. The getters share one linear search and return a fallback value where the row
 * is absent. Two function-local statics hold the built-in table and the game's table, and loading
 * the second takes the first as its fallback.
 */
#include "screens/upgrades/ScriptableUpgradeData.h"

#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"
#include "engine/ui/SpriteSheet.h"
#include "world/resources/DataAssetJson.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

// These spellings are part of the asset format as well as of the log lines: Parse compares the
// file's "upgradeType" with them, case included, so changing one changes which files load.
const char* UpgradeTypeName(UpgradeType type) {
    switch (type) {
    case UpgradeType::SizeUp:
        return "SizeUp";
    case UpgradeType::Speed:
        return "Speed";
    case UpgradeType::FortressPower:
        return "FortressPower";
    }
    return "?";
}

// The result points into `upgrades`, so it holds only while this table lives and its rows stay in
// place.
const UpgradeData* ScriptableUpgradeData::Find(UpgradeType type) const {
    auto it =
        std::find_if(upgrades.begin(), upgrades.end(), [type](const UpgradeData& u) { return u.upgradeType == type; });
    return it == upgrades.end() ? nullptr : &*it;
}

const UpgradeData* ScriptableUpgradeData::GetUpgrade(UpgradeType type) const {
    const UpgradeData* row = Find(type);
    if (!row)
        Debug::LogError(fmt::format("{} Upgrade type not found!", UpgradeTypeName(type)));
    return row;
}

const Sprite* ScriptableUpgradeData::GetIcon(UpgradeType type) const {
    const UpgradeData* row = Find(type);
    return row ? row->icon : nullptr;
}

float ScriptableUpgradeData::GetUpgradeFactor(UpgradeType type) const {
    const UpgradeData* row = Find(type);
    return row ? row->factor : 0.0f;
}

// Levels outside the list are clamped to its ends. With prices {100, 150}, level 0 costs 100,
// levels 1 and 7 both cost 150, and level -3 costs 100. The empty test must come first: `last`
// would be -1, and std::clamp is undefined when the upper bound is below the lower.
int ScriptableUpgradeData::GetPrice(UpgradeType type, int level) const {
    const UpgradeData* row = Find(type);
    if (!row || row->prices.empty())
        return -1;
    int last = static_cast<int>(row->prices.size()) - 1;
    return row->prices[static_cast<size_t>(std::clamp(level, 0, last))];
}

std::string ScriptableUpgradeData::GetName(UpgradeType type) const {
    const UpgradeData* row = Find(type);
    return row ? row->name : std::string();
}

std::string_view BuiltinUpgradeDataJson();

bool ScriptableUpgradeData::Parse(std::string_view json, ScriptableUpgradeData& out, std::string& error) {
    nlohmann::json doc;
    if (!ParseDataAssetJson(json, doc, error))
        return false;
    if (!doc.is_object() || !doc.contains("upgrades") || !doc["upgrades"].is_array()) {
        error = "expected an object with an \"upgrades\" array";
        return false;
    }
    std::vector<UpgradeData> rows;
    const auto& list = doc["upgrades"];
    for (size_t i = 0; i < list.size(); i++) {
        const auto& r = list[i];
        // Presence is tested before each read because `r` is const, and the const operator[] of
        // nlohmann::json is undefined for a missing key. The type tests keep the get calls further
        // down from throwing.
        if (!r.is_object() || !r.contains("name") || !r["name"].is_string() || !r.contains("upgradeType") ||
            !r["upgradeType"].is_string() || !r.contains("factor") || !r["factor"].is_number() ||
            !r.contains("prices") || !r["prices"].is_array() || r["prices"].empty()) {
            error = fmt::format("row {} needs a \"name\", an \"upgradeType\", a number \"factor\" and a non-empty "
                                "\"prices\" array",
                                i);
            return false;
        }
        UpgradeData row;
        row.name = r["name"].get<std::string>();
        // The limit counts bytes, not letters: a name of 40 two-byte UTF-8 letters has 80 bytes
        // and is refused.
        if (row.name.size() > MAX_NAME_BYTES) {
            error = fmt::format("row {}: the name is longer than {} bytes", i, MAX_NAME_BYTES);
            return false;
        }
        std::string type = r["upgradeType"].get<std::string>();
        bool known = false;
        // Relies on the enum values running from 0 without gaps. A new type needs its enum value,
        // a higher UPGRADE_TYPE_COUNT and a name above before a file can use it.
        for (int t = 0; t < UPGRADE_TYPE_COUNT; t++)
            if (type == UpgradeTypeName(static_cast<UpgradeType>(t))) {
                row.upgradeType = static_cast<UpgradeType>(t);
                known = true;
            }
        if (!known) {
            error = fmt::format("row {}: unknown upgradeType '{}'", i, type);
            return false;
        }
        // Together with the completeness check after the loop, this leaves exactly one row per
        // type, in whatever order the file lists them.
        if (std::any_of(rows.begin(), rows.end(),
                        [&row](const UpgradeData& u) { return u.upgradeType == row.upgradeType; })) {
            error = fmt::format("row {}: upgradeType '{}' has a row already", i, type);
            return false;
        }
        double factor = r["factor"].get<double>();
        // NaN compares false with both bounds, so the range tests alone would let it through.
        if (!std::isfinite(factor) || factor < 0.0 || factor > MAX_FACTOR) {
            error = fmt::format("row {}: factor {} is not from 0 to {}", i, r["factor"].dump(), MAX_FACTOR);
            return false;
        }
        row.factor = static_cast<float>(factor);
        if (r["prices"].size() > MAX_PRICES) {
            error = fmt::format("row {}: has {} prices, more than {}", i, r["prices"].size(), MAX_PRICES);
            return false;
        }
        for (const auto& p : r["prices"]) {
            // The upper bound is the largest 32-bit int, so the narrowing get below keeps the
            // value: 2147483647 passes, 2147483648 does not. A price written as 100.0 is refused
            // too, since the parser stores it as a float.
            if (!p.is_number_integer() || p.get<long long>() < 0 || p.get<long long>() > 0x7fffffffLL) {
                error = fmt::format("row {}: prices are whole numbers from 0", i);
                return false;
            }
            row.prices.push_back(p.get<int>());
        }
        // The icon is optional: a missing or non-string entry leaves the pointer null and the row
        // is still accepted.
        if (r.contains("icon") && r["icon"].is_string())
            row.icon = SpriteSheet::Default().Find(r["icon"].get<std::string>());
        rows.push_back(std::move(row));
    }
    for (int t = 0; t < UPGRADE_TYPE_COUNT; t++)
        if (std::none_of(rows.begin(), rows.end(),
                         [t](const UpgradeData& u) { return u.upgradeType == static_cast<UpgradeType>(t); })) {
            error = fmt::format("no row of upgradeType '{}'", UpgradeTypeName(static_cast<UpgradeType>(t)));
            return false;
        }
    out.upgrades = std::move(rows);
    return true;
}

const ScriptableUpgradeData& ScriptableUpgradeData::Builtin() {
    static const ScriptableUpgradeData table =
        ParseBuiltinAsset<ScriptableUpgradeData>(BuiltinUpgradeDataJson(), "Upgrade data", Parse);
    return table;
}

ScriptableUpgradeData ScriptableUpgradeData::Load(const std::string& path) {
    return LoadDataAsset(path, "Upgrade data", Builtin(), "upgrades", Parse);
}

const ScriptableUpgradeData* ScriptableUpgradeData::Default() {
    // Initialised on the first call, so a file changed later has no effect on a running game, and
    // the returned pointer stays the same.
    static const ScriptableUpgradeData table = Load(AssetPath(ASSET));
    return &table;
}
