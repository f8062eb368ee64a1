#pragma once

#include <memory>
#include <string>

struct Sprite;

// One robot level of the data asset: its authors' label, the level it serves (from 1), the skin
// that dresses it and its full health.
struct RobotLevelData {
    std::string name;
    int level = 0;
    std::shared_ptr<const Sprite> skin;
    int health = 0;
};
