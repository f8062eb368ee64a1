/*
 * Reads the running match and turns it into one line of text. MatchHoles picks the holes that
 * count for the mode, SizeLevel works out how far a hole has grown, and ProgressLine joins both
 * with the clock and the player's figures. Nothing is kept between calls, and a missing player
 * just leaves its part of the line out.
 */
#include "play/MatchProgress.h"

#include "match/flow/GameManager.h"
#include "play/SingleReport.h"
#include "screens/hud/HudText.h"
#include "world/hole/HoleController.h"
#include "world/player/PlayerController.h"

#include <algorithm>
#include <fmt/format.h>

int SizeLevel(const HoleController& hole) {
    // A threshold equal to the score counts as reached: sizes of 5, 20 and 50 with a score of 20
    // give 2.
    return static_cast<int>(
        std::count_if(hole.sizes.begin(), hole.sizes.end(), [&](int s) { return s <= hole.score; }));
}

std::vector<HoleController*> MatchHoles(GameManager& gm) {
    std::vector<HoleController*> out;
    if (gm.gameMode == GameMode::Battle) {
        for (auto& h : gm.holes)
            if (HoleController* hole = h.Get())
                out.push_back(hole);
    } else if (PlayerController* player = gm.player.Get()) {
        out.push_back(player);
    }
    return out;
}

std::string ProgressLine(GameManager& gm, bool clockStarted, int second, int swallowed) {
    std::string clock = clockStarted ? ClockText(static_cast<float>(gm.curTime)) : "not started";
    std::string line = fmt::format("[{:4} s] clock {}", second, clock);
    if (PlayerController* p = gm.player.Get())
        line += fmt::format(" | You: {} pts, size level {}, rank {}, kills {}", p->score, SizeLevel(*p),
                            gm.gameMode == GameMode::Battle ? p->rank : 1, p->kill);
    if (gm.gameMode == GameMode::Battle) {
        std::vector<HoleController*> holes = MatchHoles(gm);
        // On a tie the earlier hole leads. An empty list gives end(), which must not be read.
        auto leader = std::max_element(holes.begin(), holes.end(),
                                       [](HoleController* a, HoleController* b) { return a->score < b->score; });
        if (leader != holes.end())
            line += fmt::format(" | leader {} {}", (*leader)->GetPlayerName(), (*leader)->score);
    } else {
        line += SingleProgress(gm);
    }
    return line + fmt::format(" | swallowed {}", swallowed);
}
