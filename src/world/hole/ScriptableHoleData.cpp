#include "world/hole/ScriptableHoleData.h"

#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

const HoleLevelData* ScriptableHoleData::GetLevel(int level) const {
    if (level < 0 || holeLevels.empty()) {
        Debug::LogError("Hole null!!!");
        return nullptr;
    }
    if (level >= GetLength())
        return &holeLevels.back();
    return &holeLevels[static_cast<size_t>(level)];
}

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

bool ScriptableHoleData::Parse(std::string_view json, ScriptableHoleData& out, std::string& error) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!doc.is_object() || !doc.contains("holeLevels") || !doc["holeLevels"].is_array()) {
        error = "expected an object with a \"holeLevels\" array";
        return false;
    }
    const auto& rows = doc["holeLevels"];
    if (rows.empty()) {
        error = "\"holeLevels\" has no rows";
        return false;
    }
    std::vector<HoleLevelData> levels;
    for (size_t i = 0; i < rows.size(); i++) {
        const auto& row = rows[i];
        if (!row.is_object() || !row.contains("point") || !row["point"].is_number_integer() ||
            !row.contains("factor") || !row["factor"].is_number()) {
            error = fmt::format("row {} needs an integer \"point\" and a number \"factor\"", i);
            return false;
        }
        HoleLevelData data{row["point"].get<int>(), row["factor"].get<float>()};
        if (!levels.empty() && data.point < levels.back().point) {
            error = fmt::format("row {}: point {} is below the previous row's {}", i, data.point, levels.back().point);
            return false;
        }
        levels.push_back(data);
    }
    out.holeLevels = std::move(levels);
    return true;
}

const ScriptableHoleData* ScriptableHoleData::Default() {
    static const ScriptableHoleData table = [] {
        ScriptableHoleData data;
        std::string path = AssetPath(ASSET);
        std::string text;
        std::string error;
        if (!ReadTextFile(path, text, &error))
            Debug::LogError(fmt::format("Hole data {}: cannot read ({})", path, error));
        else if (!Parse(text, data, error))
            Debug::LogError(fmt::format("Hole data {}: {}", path, error));
        return data;
    }();
    return &table;
}
