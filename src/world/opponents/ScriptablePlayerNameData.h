#pragma once

#include <string>
#include <string_view>
#include <vector>

// The opponents' names. Every stored entry ends in one character that is not part of the name (the
// asset keeps the line ends of the list it was cut from); drawing a name drops it.
class ScriptablePlayerNameData {
public:
    static constexpr const char* ASSET_PATH = "data/player_names.json";

    std::vector<std::string> names;

    // A uniformly drawn entry without its last character; "" with an error line when there are no names.
    std::string GetRandomName() const;

    // Reads {"names": [...]} text. Entries that are not strings or are empty are skipped with an error
    // line; a document that does not parse gives no names and an error line.
    static ScriptablePlayerNameData FromJson(std::string_view text, std::string_view source);
    // The game's names asset, read once.
    static const ScriptablePlayerNameData* Asset();
};
