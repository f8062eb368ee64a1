#pragma once

#include "LabRow.h"
#include "LabSummary.h"

#include <string>
#include <vector>

inline constexpr const char* LAB_CSV_HEADER =
    "seed,world,mode,profile,robotLevel,finished,outcome,rank,score,eaten,eatenBy,eatenByHole,kills,gameSeconds,"
    "topRival,"
    "runAway,rivalScores,fortressLevel,pointsToFortress,robotHealthAtFight,robotHealthAtEnd,cpuSeconds";

// One line per match under LAB_CSV_HEADER; the rivals' scores by hole index, joined with ';'.
std::string LabCsv(const std::vector<LabRow>& rows);
// The picture: a sample match's score over time per hole, Battle's outcomes and ranks per world and
// profile, and Single's win rate per robot level.
std::string LabSvg(const std::vector<LabRow>& rows, const std::vector<CellStats>& cells);
// Writes `text` to `path`; false with `error` set when it cannot.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& error);
