#pragma once

#include "match/hole/HoleController.h"

// The player's hole: steered with the on-screen joystick, followed by the match camera; in Single
// mode it counts the points it carries to the fortress.
class PlayerController : public HoleController {
public:
    int currentBuildPoint = 0;
    int tutorScore = 50;
    bool isLose = false;
    bool isTutor = false;
    int curSize = 0;

    void SetCurrentBuildPoint(int points);
    int GetCurrentBuildPoint() const { return currentBuildPoint; }
    void SetIsDead(bool value) { isLose = value; }
    bool GetIsDead() const { return isLose; }
    // Raises the score to a later size threshold (the factor is accepted and not used).
    void FreeSizeUp(float factor);
};
