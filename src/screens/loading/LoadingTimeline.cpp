#include "screens/loading/LoadingTimeline.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace LoadingTimeline {

float Bar(float time) {
    return 100.0f * std::clamp(time / FULL, 0.0f, 1.0f);
}

float StallBar(int index) {
    return Bar(STALLS[static_cast<size_t>(index)]);
}

std::string Text(float bar) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return fmt::format("Loading {}%", static_cast<int>(std::nearbyint(std::clamp(bar, 0.0f, 100.0f))));
}

std::string FillText(float fill) {
    return fmt::format("{}%", static_cast<int>(fill * 100.0f));
}

} // namespace LoadingTimeline
