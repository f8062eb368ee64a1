#pragma once

#include "engine/core/Math.h"
#include "engine/core/OverlayBatch.h"

#include <memory>
#include <string>

// A picture inside a texture. `uvMin` is the upper-left corner and `uvMax` the lower-right, in
// texture coordinates (v = 0 is the texture's top row). `border` (left, bottom, right, top, in
// pixels) marks the edges that a sliced image keeps unstretched.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture2D> texture;
    Vector2 uvMin{0.0f};
    Vector2 uvMax{1.0f};
    Vector2 size{0.0f}; // pixels
    Vector4 border{0.0f};
};
