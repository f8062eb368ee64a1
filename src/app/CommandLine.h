#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

// The options of the `sinkhole` program.
struct CommandLine {
    // What the options ask the program to run.
    enum class Run { Help, HeadlessMatch, Demo, Screenshot, Window };

    bool help = false;
    bool version = false;
    bool verbose = false;   // the console and the log file show debug lines too
    bool quiet = false;     // the console shows errors only
    bool developer = false; // development aids: the F2 panel, the weapon keys, key C
    bool headless = false;
    bool demo = false;
    std::string dataPath; // saved-state database; "" = the default under the user's data folder
    std::optional<unsigned> seed;
    int frames = 0;                           // stop after this many frames (0 = not given: until the run ends)
    std::string screenshot;                   // render `frames` frames and write the last one to this PNG
    std::string scene;                        // scene to open by name ("" = the default)
    std::string mode;                         // headless match or drawn autoplay: "single" or "battle" ("" = none)
    std::string world;                        // headless match: "city", "pirate" or "scifi" ("" = the saved world)
    bool autoplay = false;                    // the autopilot plays the player's hole (headless or drawn)
    bool autoplayBonus = false;               // the autopilot takes the result's rewarded bonus
    std::string profile;                      // how the autopilot plays ("" = expert)
    int robotLevel = 0;                       // headless Single match: the robot's level (0 = the saved one)
    int matches = 0;                          // headless: play the whole loop this many times (0 = one match only)
    std::string reportPath;                   // headless match: where the JSON report goes ("" = standard output only)
    std::string configPath;                   // the game's configuration file ("" = the default in the config folder)
    std::vector<std::string> configOverrides; // "KEY=VALUE" settings over the file's
    std::string quality;    // drawing quality: "auto" (by the renderer), "software" or "full" ("" = auto)
    std::string soundsPath; // development: write every synthesized sound as a WAV file here
    std::vector<std::string> errors;
    std::set<std::string> given; // the options that were on the command line, like "--seed"

    static CommandLine Parse(int argc, char** argv);
    static std::string Usage();
    // "sinkhole: <first mistake>. Try --help." and one more line per further mistake.
    std::string ErrorText() const;

    Run Chosen() const;
    // Adds to `errors` every option that would do nothing in the chosen run, a scene not among
    // `knownScenes`, and an output file that cannot be written, so that nothing runs for long
    // before a mistake shows.
    void Check(const std::vector<std::string>& knownScenes);
};
