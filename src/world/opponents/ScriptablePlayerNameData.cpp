/*
 * Supplies the opponents' names from a JSON asset and draws random ones from it. Asset loads the
 * file once through Load, which has Parse check the text and falls back on Builtin. Parse is also
 * what reads the built-in text, so both sources obey the same rules. GetRandomName then works on
 * the finished list without changing it.
 */
#include "world/opponents/ScriptablePlayerNameData.h"

#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "world/resources/DataAssetJson.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

std::string_view BuiltinPlayerNamesJson();

namespace {

// Characters of valid UTF-8 text (the JSON reader has already refused anything else).
size_t Characters(std::string_view text) {
    size_t count = 0;
    // Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 only continue a
    // character. An é is the bytes C3 A9: C3 counts, A9 does not, giving 1.
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

bool HasControlCharacter(std::string_view text) {
    // The bytes are read as unsigned because a signed char would make those of accented letters
    // negative, and they would pass for control characters.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            return true;
    return false;
}

} // namespace

std::string ScriptablePlayerNameData::GetRandomName(const std::vector<std::string>& taken) const {
    if (names.empty()) {
        Debug::LogError("Player names empty!!!");
        return "";
    }
    std::vector<const std::string*> free;
    // A name that is in the list twice is drawn twice as often. The pointers stay valid because
    // names does not change during the call.
    for (const std::string& name : names)
        if (std::find(taken.begin(), taken.end(), name) == taken.end())
            free.push_back(&name);
    if (free.empty())
        return names[Random::Range(0, static_cast<int>(names.size()))];
    return *free[Random::Range(0, static_cast<int>(free.size()))];
}

bool ScriptablePlayerNameData::Parse(std::string_view text, ScriptablePlayerNameData& out, std::string& error) {
    nlohmann::json doc;
    if (!ParseDataAssetJson(text, doc, error))
        return false;
    if (!doc.is_object() || !doc.contains("names") || !doc["names"].is_array()) {
        error = "expected an object with a \"names\" array";
        return false;
    }
    const nlohmann::json& entries = doc["names"];
    if (entries.empty()) {
        error = "names: has no names";
        return false;
    }
    // Names gather in a local list and move to out only after the last one passes, which keeps out
    // whole on failure.
    std::vector<std::string> names;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].is_string()) {
            error = fmt::format("names[{}]: is not text", i);
            return false;
        }
        std::string_view name = entries[i].get_ref<const std::string&>();
        // Line ends go first: left in place, they would fail the control character check, and an
        // entry of line ends alone would not be reported as empty.
        while (!name.empty() && (name.back() == '\r' || name.back() == '\n'))
            name.remove_suffix(1);
        if (name.empty()) {
            error = fmt::format("names[{}]: is empty", i);
            return false;
        }
        if (size_t length = Characters(name); length > MAX_NAME_LENGTH) {
            error = fmt::format("names[{}]: is {} characters long, more than {}", i, length, MAX_NAME_LENGTH);
            return false;
        }
        if (HasControlCharacter(name)) {
            error = fmt::format("names[{}]: holds a control character", i);
            return false;
        }
        names.emplace_back(name);
    }
    out.names = std::move(names);
    return true;
}

const ScriptablePlayerNameData& ScriptablePlayerNameData::Builtin() {
    static const ScriptablePlayerNameData data =
        ParseBuiltinAsset<ScriptablePlayerNameData>(BuiltinPlayerNamesJson(), "Player names", Parse);
    return data;
}

ScriptablePlayerNameData ScriptablePlayerNameData::Load(const std::string& path) {
    return LoadDataAsset(path, "Player names", Builtin(), "names", Parse);
}

// Later changes to the file are not seen while the program runs. The result is never null.
const ScriptablePlayerNameData* ScriptablePlayerNameData::Asset() {
    static const ScriptablePlayerNameData asset = Load(AssetPath(ASSET_PATH));
    return &asset;
}
