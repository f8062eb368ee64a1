#pragma once

#include <string>

// The scenes' positions in the build list, passed to scene loading as they are.
enum class SceneIndex {
    Loading = 0,
    Gameplay = 1, // the home screen; every match returns here
    City = 2,
    Pirate = 3,
    ScifiCity = 4,
};

// "Gameplay" for 1; the number in decimal for an index outside the list.
std::string SceneIndexName(int index);
