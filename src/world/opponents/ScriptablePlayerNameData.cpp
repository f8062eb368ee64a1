#include "world/opponents/ScriptablePlayerNameData.h"

#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

std::string ScriptablePlayerNameData::GetRandomName() const {
    if (names.empty()) {
        Debug::LogError("Player names empty!!!");
        return "";
    }
    const std::string& entry = names[Random::Range(0, static_cast<int>(names.size()))];
    return entry.substr(0, entry.size() - 1);
}

ScriptablePlayerNameData ScriptablePlayerNameData::FromJson(std::string_view text, std::string_view source) {
    ScriptablePlayerNameData data;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("names") || !doc["names"].is_array()) {
        Debug::LogError(fmt::format("Names asset {} is not a {{\"names\": [...]}} document!!!", source));
        return data;
    }
    const nlohmann::json& entries = doc["names"];
    for (size_t i = 0; i < entries.size(); ++i) {
        // An empty entry has no character to drop: it cannot be drawn.
        if (!entries[i].is_string() || entries[i].get_ref<const std::string&>().empty()) {
            Debug::LogError(fmt::format("Names asset {}: entry {} is not a name!!!", source, i));
            continue;
        }
        data.names.push_back(entries[i].get<std::string>());
    }
    return data;
}

const ScriptablePlayerNameData* ScriptablePlayerNameData::Asset() {
    static const ScriptablePlayerNameData asset = [] {
        std::string path = AssetPath(ASSET_PATH);
        std::string text;
        std::string error;
        if (!ReadTextFile(path, text, &error)) {
            Debug::LogError(fmt::format("Names asset {} not read: {}!!!", path, error));
            return ScriptablePlayerNameData{};
        }
        return FromJson(text, path);
    }();
    return &asset;
}
