/*
 * Turns JSON text into a checked table of hole size levels and answers lookups by level. Parse
 * does the checking for both the built-in table and a table read from a path; Load hands the
 * built-in table along as the fallback, and Default keeps the result of one Load for the whole
 * run. GetPoint and GetFactor both go through GetLevel, so they share its handling of levels
 * outside the table.
 */
#include "world/hole/ScriptableHoleData.h"

#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"
#include "world/resources/DataAssetJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

// The returned pointer leads into `holeLevels`, so it is good only until that vector is changed or
// its table goes away. With 5 rows, level 7 gives row 4.
const HoleLevelData* ScriptableHoleData::GetLevel(int level) const {
    if (level < 0 || holeLevels.empty()) {
        Debug::LogError("Hole null!!!");
        return nullptr;
    }
    if (level >= GetLength())
        return &holeLevels.back();
    return &holeLevels[static_cast<size_t>(level)];
}

// A missing row logs two errors, GetLevel's and this one, and counts as 0 points.
int ScriptableHoleData::GetPoint(int level) const {
    const HoleLevelData* row = GetLevel(level);
    if (!row) {
        Debug::LogError("Hole point null!!!");
        return 0;
    }
    return row->point;
}

float ScriptableHoleData::GetFactor(int level) const {
    const HoleLevelData* row = GetLevel(level);
    if (!row) {
        Debug::LogError("Hole factor null!!!");
        return 0.0f;
    }
    return row->factor;
}

namespace {

// A number as the asset wrote it, for the error line.
std::string Shown(const nlohmann::json& value) {
    // dump() writes the value as JSON, so a string shows up with its quotes.
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

// Non-negative integers in parsed text are stored as unsigned, so they take the first branch, and
// -1 reaches the second and is refused. 5.0 is stored as a floating-point number and fails both.
bool ReadPoint(const nlohmann::json& value, int& out) {
    if (value.is_number_unsigned()) {
        // Compared at 64 bits before narrowing: 2147483648 is refused here instead of wrapping to
        // a negative int.
        if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            return false;
        out = static_cast<int>(value.get<uint64_t>());
        return true;
    }
    if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
        value.get<int64_t>() > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(value.get<int64_t>());
    return true;
}

} // namespace

std::string_view BuiltinHoleDataJson();

bool ScriptableHoleData::Parse(std::string_view json, ScriptableHoleData& out, std::string& error) {
    nlohmann::json doc;
    if (!ParseDataAssetJson(json, doc, error))
        return false;
    if (!doc.is_object() || !doc.contains("holeLevels") || !doc["holeLevels"].is_array()) {
        error = "expected an object with a \"holeLevels\" array";
        return false;
    }
    const auto& rows = doc["holeLevels"];
    if (rows.empty()) {
        error = "holeLevels: has no rows";
        return false;
    }
    if (rows.size() > MAX_ROWS) {
        error = fmt::format("holeLevels: has {} rows, more than {}", rows.size(), MAX_ROWS);
        return false;
    }
    // Rows collect in a local vector and move to `out` only after the last one passes, which is
    // what keeps `out` untouched on failure.
    std::vector<HoleLevelData> levels;
    double growth = 1.0;
    for (size_t i = 0; i < rows.size(); i++) {
        const auto& row = rows[i];
        if (!row.is_object()) {
            error = fmt::format("holeLevels[{}]: is not an object", i);
            return false;
        }
        if (!row.contains("point") || !row.contains("factor")) {
            error = fmt::format("holeLevels[{}].{}: is missing", i, row.contains("point") ? "factor" : "point");
            return false;
        }
        HoleLevelData data;
        if (!ReadPoint(row["point"], data.point)) {
            error = fmt::format("holeLevels[{}].point: {} is not a whole number from 0 to {}", i, Shown(row["point"]),
                                std::numeric_limits<int>::max());
            return false;
        }
        // Equal neighbours pass: points 0, 5, 5 are accepted, 0, 5, 4 are not. `levels.back()` is
        // the previous row because a faulty row ends the parse.
        if (!levels.empty() && data.point < levels.back().point) {
            error = fmt::format("holeLevels[{}].point: {} is below the previous row's {}", i, data.point,
                                levels.back().point);
            return false;
        }
        const auto& factor = row["factor"];
        double value = factor.is_number() ? factor.get<double>() : 0.0;
        if (!factor.is_number() || !std::isfinite(value) || value <= 0.0 || value > MAX_FACTOR) {
            error = fmt::format("holeLevels[{}].factor: {} is not a number above 0 and at most {}", i, Shown(factor),
                                MAX_FACTOR);
            return false;
        }
        // Running product of the factors so far: 10, 10, 10 reaches 1000 and passes, a fourth 10
        // fails. A factor below 1 makes room again.
        growth *= value;
        if (growth > MAX_GROWTH) {
            error = fmt::format("holeLevels[{}].factor: the factors up to this row grow a hole {:.4g} times, more "
                                "than {}",
                                i, growth, MAX_GROWTH);
            return false;
        }
        data.factor = static_cast<float>(value);
        levels.push_back(data);
    }
    out.holeLevels = std::move(levels);
    return true;
}

// Parsed on the first call and kept until the program ends, so the reference may be held.
const ScriptableHoleData& ScriptableHoleData::Builtin() {
    static const ScriptableHoleData table =
        ParseBuiltinAsset<ScriptableHoleData>(BuiltinHoleDataJson(), "Hole data", Parse);
    return table;
}

ScriptableHoleData ScriptableHoleData::Load(const std::string& path) {
    return LoadDataAsset(path, "Hole data", Builtin(), "size levels", Parse);
}

// Not null, even when the file fails to load. Later edits to the file show only after a restart.
const ScriptableHoleData* ScriptableHoleData::Default() {
    static const ScriptableHoleData table = Load(AssetPath(ASSET));
    return &table;
}
