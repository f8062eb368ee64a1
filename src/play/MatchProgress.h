#pragma once

#include <string>
#include <vector>

class GameManager;
class HoleController;

// How a headless match stands, read from the match as it runs.
// The number of size steps a hole has reached.
int SizeLevel(const HoleController& hole);
// The holes that play: every hole in Battle, the player's alone in Single.
std::vector<HoleController*> MatchHoles(GameManager& gm);
// The line printed once per game second: clock, the player's score, size, rank and kills, the
// leader (Battle) or the fortress and fight (Single), and the objects swallowed so far. Before the
// first move the clock has not started and shows no time.
std::string ProgressLine(GameManager& gm, bool clockStarted, int second, int swallowed);
