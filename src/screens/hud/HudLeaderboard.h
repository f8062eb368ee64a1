#pragma once

#include "engine/core/Ref.h"

#include <vector>

class GameObject;
class Text;
class Transform;

// The live and final leaderboards (Battle). The match ranks the holes; these only show them.
class HudLeaderboard {
public:
    // Layout: the live board's rows and its panel, the final board's rows and its holder.
    Ref<Transform> leaderBoard;
    Ref<GameObject> leaderBoardParent;
    Ref<Transform> leaderBoardFinal;
    Ref<GameObject> leaderBoardParentFinal;

    // One per row, in row order, as the layout made them.
    std::vector<Ref<Text>> holeRanks;
    std::vector<Ref<GameObject>> rankFrames;
    std::vector<Ref<Text>> holeNamesFinal;
    std::vector<Ref<Text>> holePointsFinal;
    std::vector<Ref<GameObject>> rankFramesFinal;

    void Open(bool isOpen);
    // The live standings, with the player's own row kept in sight.
    void UpdateScore();
    // The standings the match took when it ended, and the music for how it ended.
    void UpdateFinalScore();
};
