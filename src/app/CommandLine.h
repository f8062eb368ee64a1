#pragma once

#include <optional>
#include <string>
#include <vector>

// The options of the `sinkhole` program.
struct CommandLine {
    bool help = false;
    bool headless = false;
    bool demo = false;
    std::string dataPath; // saved-state database; "" = the default under the user's data folder
    std::optional<unsigned> seed;
    int frames = 0;                           // headless: stop after this many frames (0 = until the run ends)
    std::string screenshot;                   // render `frames` frames and write the last one to this PNG
    std::string scene;                        // scene to open by name ("" = the default)
    std::string mode;                         // headless match: "single" or "battle" ("" = no match)
    std::string world;                        // headless match: "city", "pirate" or "scifi" ("" = the saved world)
    bool autoplay = false;                    // headless match: the autopilot plays the player's hole
    bool autoplayBonus = false;               // the autopilot takes the result's rewarded bonus
    int matches = 0;                          // headless: play the whole loop this many times (0 = one match only)
    std::string reportPath;                   // headless match: where the JSON report goes ("" = standard output only)
    std::string configPath;                   // the game's configuration file ("" = the default in the config folder)
    std::vector<std::string> configOverrides; // "KEY=VALUE" settings over the file's
    std::string quality; // drawing quality: "auto" (by the renderer), "software" or "full" ("" = auto)
    std::vector<std::string> errors;

    static CommandLine Parse(int argc, char** argv);
    static std::string Usage();
};
