/*
 * Turns the robot table's JSON into RobotLevelData entries and answers lookups by saved robot
 * level. Parse checks each row, paints a small skin texture from its colour and hands over the
 * list only when it is complete. Load calls Parse with the built-in table as the fallback, and
 * Default keeps one loaded table for the whole run. Skin lookups wrap levels past the authored
 * ones onto the table, while health keeps growing with the level.
 */
#include "bossfight/robot/ScriptableRobotData.h"

#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"
#include "engine/ui/Sprite.h"
#include "services/save/DataGame.h"
#include "world/resources/DataAssetJson.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

// The returned pointer aims into robotLevels, so it holds only while that vector is left
// unchanged.
const RobotLevelData* ScriptableRobotData::GetRobotLevel(int level) const {
    // The wrap stays within 1 to the maximum, but the first level past it lands on entry 2, not 1.
    // With a maximum of 5, say, level 6 gives 6 % 5 + 1 = 2, level 9 gives 5 and level 10 gives 1.
    // Levels below 1 are not wrapped and find nothing in a parsed table.
    int wanted = level > DataGame::ROBOT_MAX_LEVEL ? level % DataGame::ROBOT_MAX_LEVEL + 1 : level;
    for (const RobotLevelData& entry : robotLevels)
        if (entry.level == wanted)
            return &entry;
    Debug::LogError(fmt::format("Robot level {} null!!!", level));
    return nullptr;
}

// Wrapping must not reach the health, or a robot above the authored levels would drop back to an
// early entry's value. Three levels past the maximum means the top entry's health plus 3 * 2000 =
// 6000. A missing entry counts as 0.
int ScriptableRobotData::GetHealth(int level) const {
    if (level <= DataGame::ROBOT_MAX_LEVEL) {
        const RobotLevelData* entry = GetRobotLevel(level);
        return entry ? entry->health : 0;
    }
    const RobotLevelData* top = GetRobotLevel(DataGame::ROBOT_MAX_LEVEL);
    int health = (top ? top->health : 0) + HEALTH_PER_EXTRA_LEVEL * (level - DataGame::ROBOT_MAX_LEVEL);
    Debug::LogDebug(fmt::format("Robot health: {}", health));
    return health;
}

std::shared_ptr<const Sprite> ScriptableRobotData::GetSkin(int level) const {
    const RobotLevelData* entry = GetRobotLevel(level);
    return entry ? entry->skin : nullptr;
}

namespace {
// A small plate of the skin's colour with a darker seam, the texture the robot's material shows.
std::shared_ptr<const Sprite> SkinSprite(const std::string& name, uint32_t rgb) {
    auto texture = std::make_shared<Texture2D>();
    texture->width = 4;
    texture->height = 4;
    // Four bytes for each of the 4 x 4 pixels, row by row: pixel x = 1, y = 3 starts at byte (3 *
    // 4 + 1) * 4 = 52.
    texture->rgba.resize(4 * 4 * 4);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) {
            // The last row is the seam, at 70 percent of the colour; alpha stays full there too.
            float shade = y == 3 ? 0.7f : 1.0f;
            uint8_t* px = &texture->rgba[static_cast<size_t>((y * 4 + x) * 4)];
            px[0] = static_cast<uint8_t>(static_cast<float>((rgb >> 16) & 0xff) * shade);
            px[1] = static_cast<uint8_t>(static_cast<float>((rgb >> 8) & 0xff) * shade);
            px[2] = static_cast<uint8_t>(static_cast<float>(rgb & 0xff) * shade);
            px[3] = 255;
        }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    sprite->size = Vector2{4.0f};
    return sprite;
}

// Takes exactly six hex digits, so signs, spaces and a "0x" prefix are refused. The check comes
// before std::stoul because that throws on text it cannot read and would quietly stop at the first
// bad character.
bool ParseColour(const std::string& text, uint32_t& rgb) {
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    rgb = static_cast<uint32_t>(std::stoul(text, nullptr, 16));
    return true;
}
} // namespace

std::string_view BuiltinRobotDataJson();

bool ScriptableRobotData::Parse(std::string_view json, ScriptableRobotData& out, std::string& error) {
    nlohmann::json doc;
    if (!ParseDataAssetJson(json, doc, error))
        return false;
    if (!doc.is_object() || !doc.contains("robotLevels") || !doc["robotLevels"].is_array()) {
        error = "expected an object with a \"robotLevels\" array";
        return false;
    }
    // Rows gather in a local list, so a fault in a late row cannot leave the caller's table half
    // replaced.
    std::vector<RobotLevelData> levels;
    const auto& rows = doc["robotLevels"];
    for (size_t i = 0; i < rows.size(); i++) {
        const auto& row = rows[i];
        // The types are settled here because the reads below throw on a wrong one. The name alone
        // may be absent and then becomes an empty string.
        if (!row.is_object() || !row.contains("level") || !row["level"].is_number_integer() ||
            !row.contains("health") || !row["health"].is_number_integer() || !row.contains("skin") ||
            !row["skin"].is_string() || (row.contains("name") && !row["name"].is_string())) {
            error = fmt::format("entry {} needs an integer \"level\" and \"health\" and a \"skin\" colour", i);
            return false;
        }
        // Read as 64 bits first, so that a number past an int is refused rather than cut.
        int64_t level = row["level"].get<int64_t>(), health = row["health"].get<int64_t>();
        // The range check runs on the 64-bit value, before the casts to int. The message prints
        // the JSON's own number, since an unsigned value past the signed range would read back as
        // a negative one.
        if (level < 1 || level > DataGame::ROBOT_MAX_LEVEL) {
            error = fmt::format("entry {}: level {} is not from 1 to {}", i, row["level"].dump(),
                                DataGame::ROBOT_MAX_LEVEL);
            return false;
        }
        if (health < 1 || health > MAX_HEALTH) {
            error = fmt::format("entry {}: health {} is not from 1 to {}", i, row["health"].dump(), MAX_HEALTH);
            return false;
        }
        // GetRobotLevel returns the first match, so a second entry for the same level could never
        // be reached.
        if (std::any_of(levels.begin(), levels.end(), [level](const RobotLevelData& d) { return d.level == level; })) {
            error = fmt::format("entry {}: robot level {} has an entry already", i, level);
            return false;
        }
        RobotLevelData data;
        data.name = row.value("name", std::string{});
        if (data.name.size() > MAX_NAME_BYTES) {
            error = fmt::format("entry {}: the name is longer than {} bytes", i, MAX_NAME_BYTES);
            return false;
        }
        data.level = static_cast<int>(level);
        data.health = static_cast<int>(health);
        uint32_t rgb = 0;
        if (!ParseColour(row["skin"].get<std::string>(), rgb)) {
            error =
                fmt::format("entry {}: skin \"{}\" is not a colour like \"5a6f8c\"", i, row["skin"].get<std::string>());
            return false;
        }
        data.skin = SkinSprite(data.name + " skin", rgb);
        levels.push_back(std::move(data));
    }
    // With duplicates and out-of-range levels already refused, this leaves exactly one entry for
    // each level, in whatever order the rows came.
    for (int level = 1; level <= DataGame::ROBOT_MAX_LEVEL; level++)
        if (std::none_of(levels.begin(), levels.end(), [level](const RobotLevelData& d) { return d.level == level; })) {
            error = fmt::format("no entry for robot level {}", level);
            return false;
        }
    out.robotLevels = std::move(levels);
    return true;
}

const ScriptableRobotData& ScriptableRobotData::Builtin() {
    // Parsed on the first call and kept until the program ends, so the reference may be held.
    static const ScriptableRobotData table =
        ParseBuiltinAsset<ScriptableRobotData>(BuiltinRobotDataJson(), "Robot data", Parse);
    return table;
}

ScriptableRobotData ScriptableRobotData::Load(const std::string& path) {
    return LoadDataAsset(path, "Robot data", Builtin(), "robot levels", Parse);
}

const ScriptableRobotData* ScriptableRobotData::Default() {
    static const ScriptableRobotData table = Load(AssetPath(ASSET));
    return &table;
}
