#pragma once

#include <string>

// A text file handed to a component by the level designer.
struct TextAsset {
    std::string text;
};
