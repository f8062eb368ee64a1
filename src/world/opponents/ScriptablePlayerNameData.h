#pragma once

#include <string>
#include <string_view>
#include <vector>

// The opponents' names, a data asset (assets/data/player_names.json).
class ScriptablePlayerNameData {
public:
    static constexpr const char* ASSET_PATH = "data/player_names.json";
    // Longest name the leaderboard is laid out for, in characters.
    static constexpr size_t MAX_NAME_LENGTH = 32;

    std::vector<std::string> names;

    // A uniformly drawn name that is not in `taken` (any name when the list has no other left);
    // "" with an error line when there are no names.
    std::string GetRandomName(const std::vector<std::string>& taken = {}) const;

    // Reads {"names": [...]}. Each name is taken exactly as written, but for the line end it may carry
    // from the list it was cut from ("\r", "\n" or both); a name must then be 1 to MAX_NAME_LENGTH
    // characters of UTF-8 text without control characters. False with `error` naming the first faulty
    // entry and why; `out` is left untouched then.
    static bool Parse(std::string_view text, ScriptablePlayerNameData& out, std::string& error);
    // The names at `path`, or the built-in ones after one error line naming the file, the entry and
    // the reason when the file is missing, unreadable, not a file, malformed or holds a bad name.
    static ScriptablePlayerNameData Load(const std::string& path);
    // The names built into the program: the shipped asset as it was when the game was built.
    static const ScriptablePlayerNameData& Builtin();
    // The game's names asset, read once.
    static const ScriptablePlayerNameData* Asset();
};
