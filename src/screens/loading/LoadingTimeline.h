#pragma once

#include <array>
#include <string>

// The loading overlay's scripted timeline: the bar follows timeline seconds, not the real load, and
// stalls briefly where it passes fixed points.
namespace LoadingTimeline {
inline constexpr float END = 3.0f;  // activation is allowed from here
inline constexpr float FULL = 3.1f; // the bar is full here
inline constexpr std::array<float, 6> STALLS{0.4f, 0.9f, 1.3f, 2.0f, 2.5f, 2.8f};
inline constexpr float STALL_MIN = 0.2f;
inline constexpr float STALL_MAX = 0.3f;

// The bar (0 to 100) at timeline second `time`.
float Bar(float time);
// The bar's value where stall point `index` lies.
float StallBar(int index);
// "Loading {0}%": the bar clamped to [0, 100], rounded to the nearest whole number, halves to even.
std::string Text(float bar);
// The start-up loader's text: the fill (0 to 1) as a whole percentage, truncated, then "%".
std::string FillText(float fill);
} // namespace LoadingTimeline
