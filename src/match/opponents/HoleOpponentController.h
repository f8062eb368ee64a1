#pragma once

// Smallest stand-in for the computer-driven hole until the opponents arrive: its grade.
#include "match/hole/HoleController.h"
#include "match/opponents/HoleIntelligence.h"

class HoleOpponentController : public HoleController {
public:
    HoleIntelligence holeIntell = HoleIntelligence::Normal;
    int smartCount = 15;

    HoleIntelligence GetIntelligent() const { return holeIntell; }
    void SetIntelligent(HoleIntelligence value) { holeIntell = value; }
};
