#include "engine/render/WindowFit.h"

#include <algorithm>

WindowSize FitPortrait(int usableWidth, int usableHeight, int maxWidth, int maxHeight) {
    if (usableWidth <= 0 || usableHeight <= 0)
        return {maxWidth, maxHeight};
    // The height decides unless the width is the narrower side of the shape.
    int height = std::min({usableHeight, maxHeight, usableWidth * 16 / 9});
    int width = height * 9 / 16;
    return {std::max(1, width), std::max(1, height)};
}
