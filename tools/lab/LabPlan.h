#pragma once

#include "LabRow.h"

#include <string>
#include <vector>

// What the lab is asked to play: every cell of worlds × modes × profiles (× robot levels in Single),
// each over the same run of seeds, so that cells compare match for match.
struct LabPlan {
    std::vector<std::string> worlds{"city", "pirate", "scifi"};
    std::vector<std::string> modes{"battle", "single"};
    std::vector<std::string> profiles{"expert", "newPlayer"};
    std::vector<int> robotLevels{1, 5, 10};
    int matches = 200; // per cell
    unsigned firstSeed = 1;
    int parallel = 0; // 0 = one match per core
    std::string outDir = "lab";
    bool help = false;

    // Reads `--worlds city,pirate --modes battle --profiles newPlayer --robot-levels 1,5 --matches 200
    // --first-seed 1 --jobs 6 --out DIR`; every mistake goes into `errors`.
    static LabPlan Parse(const std::vector<std::string>& args, std::vector<std::string>& errors);
    static std::string Usage();
    std::vector<LabJob> Jobs() const;
};
