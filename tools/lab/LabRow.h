#pragma once

#include <string>
#include <vector>

// One match the lab plays: its cell (world, mode, autopilot profile, robot level) and seed.
struct LabJob {
    std::string world; // "city", "pirate" or "scifi"
    std::string mode;  // "battle" or "single"
    std::string profile;
    int robotLevel = 0; // Single only; 0 in Battle
    unsigned seed = 1;
    bool sample = false; // keep its scores over time for the picture
};

// What one match came to, as the CSV has it.
struct LabRow {
    LabJob job;
    bool finished = false;
    std::string outcome; // Battle: "won", "placed" or "eaten"; Single: "won", "lost" or "unfinished"
    int rank = 0;
    int score = 0;
    bool eaten = false;
    std::string eatenBy;
    int eatenByHole = -1; // the index of the hole that ate the player's (rivals 1 to 8), -1 if none
    int kills = 0;
    int gameSeconds = 0;
    std::vector<int> rivalScores; // Battle: by hole index, the player's left out
    int fortressLevel = -1;       // Single only
    int pointsToFortress = -1;
    int robotHealthAtFight = -1;
    int robotHealthAtEnd = -1;
    double cpuSeconds = 0.0;
    std::vector<std::vector<int>> scoresBySecond; // sample matches only

    bool TopHalf() const { return rank >= 1 && rank <= 4; } // of nine holes
    int TopRival() const;
    // The best rival ends with more than twice the score of every other hole, the player's included.
    bool RunAway() const;
    // The row as one line of text and back, for the match processes' pipe.
    std::string Encode() const;
    static bool Decode(const std::string& text, LabRow& out, std::string& error);
};

std::string CellName(const LabJob& job);
