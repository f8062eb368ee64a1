#pragma once

class CanvasManager;

// The autopilot's answer to a result dialog: the plain reward, unless it was asked to take the
// rewarded bonus. A bonus video that comes back without paying leaves the plain reward to take.
class ResultChoice {
public:
    bool takeBonus = false;

    // Presses a button of the open result dialog if one is due; true when it pressed one.
    bool Answer(CanvasManager& canvas);

private:
    bool bonusTried = false;
};
