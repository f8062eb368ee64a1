#pragma once

#include "engine/core/Math.h"
#include "support/levels/TestLevel.h"

#include <string>

class HoleController;

// Holes on the City for the window sandbox and the benchmarks, until the match places its own: a full
// swallowing hole (trigger, rim, bottom sensor, private ground copy) with its opening drawn and a skin.
class CityHoles {
public:
    // Binds to the built City's ground; false (and an error line) when the scene has none.
    bool Attach();
    HoleController* Add(const Vector3& position, float scale, int skin, const std::string& name = "Hole");
    TestLevel level;
};
