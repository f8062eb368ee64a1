#pragma once

#include "LabRow.h"

#include <string>
#include <vector>

// The figures of one cell over all its matches; shares are fractions from 0 to 1.
struct CellStats {
    LabJob cell; // its seed and sample flag mean nothing here
    int matches = 0;
    int unfinished = 0; // no result dialog (or, in Single, a fight that did not end)
    double won = 0.0;
    double topHalf = 0.0; // Battle: ranks 1 to 4 of nine
    double eaten = 0.0;
    double runAway = 0.0; // Battle: the best rival ended with more than twice the next one's score
    double medianScore = 0.0;
    double medianTopRival = 0.0;
    double medianRival = 0.0;
    double medianFortressLevel = 0.0; // Single
    double medianRobotHealthAtFight = 0.0;
    std::vector<int> ranks; // Battle: how many matches ended on rank 1..9
};

// One entry per cell, in the order the cells first appear in `rows`.
std::vector<CellStats> Summarize(const std::vector<LabRow>& rows);
// The summary as Markdown tables, Battle's and Single's apart.
std::string SummaryTables(const std::vector<CellStats>& cells);
double Median(std::vector<double> values);
