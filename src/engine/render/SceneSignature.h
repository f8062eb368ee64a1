#pragma once

#include <cstdint>
#include <optional>

// A fingerprint of everything the 3D scene would draw: the main camera, the sun, each renderer's place,
// mesh and materials, and the hole openings. Two frames with the same fingerprint look the same, so a
// screen where nothing moves (the home screen once its camera has settled, a paused match) need not be
// drawn again. Live particles count by their state, so frozen ones keep the fingerprint.
namespace SceneSignature {
std::optional<uint64_t> Of(float fogStart, float fogEnd);
}
