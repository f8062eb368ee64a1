/*
 * Builds the atlas of built-in pictures and the table of sprites that point into it. The
 * constructor lays the ids out row by row in a grid, has PaintSprite draw each into its cell, and
 * records its texture coordinates, border and name. The table keeps enum order, so an id doubles
 * as the index for Get. Nothing changes after construction, so returned pointers stay valid as
 * long as the sheet.
 */
#include "engine/ui/SpriteSheet.h"

#include "engine/ui/SpriteIcons.h"

namespace {
const char* NAMES[] = {"coin",   "gem",    "hand",  "arrow_right", "arrow_left", "arrow_up", "arrow_down",
                       "lock",   "tick",   "robot", "fortress",    "cross",      "star",     "panel",
                       "button", "circle", "ring",  "frame",       "white"};
// Catches an id added without a name. It checks the count only; the order must be kept in step
// with the enum by hand, as names are picked by index.
static_assert(sizeof(NAMES) / sizeof(NAMES[0]) == static_cast<size_t>(SpriteId::Count));

Vector4 BorderOf(SpriteId id) {
    switch (id) {
    case SpriteId::Panel:
    case SpriteId::Frame:
        return Vector4{40.0f};
    case SpriteId::Button:
        return Vector4{44.0f};
    default:
        return Vector4{0.0f};
    }
}
} // namespace

const SpriteSheet& SpriteSheet::Default() {
    // Constructed on the first call; the language makes that initialisation happen once even with
    // several threads.
    static const SpriteSheet sheet;
    return sheet;
}

SpriteSheet::SpriteSheet() : texture(std::make_shared<Texture2D>()) {
    int count = static_cast<int>(SpriteId::Count);
    // Rounds up: 19 pictures in 8 columns give 26 / 8 = 3 rows, a 1024 by 384 texture.
    int rows = (count + COLUMNS - 1) / COLUMNS;
    texture->width = COLUMNS * CELL;
    texture->height = rows * CELL;
    // Cells start fully transparent, the background the painter's blending builds on.
    texture->rgba.assign(static_cast<size_t>(texture->width) * texture->height * 4, 0);
    for (int i = 0; i < count; i++) {
        int cx = (i % COLUMNS) * CELL, cy = (i / COLUMNS) * CELL;
        SpritePainter painter(texture->rgba, texture->width, cx, cy, CELL);
        PaintSprite(static_cast<SpriteId>(i), painter);
        Sprite s;
        s.name = NAMES[i];
        s.texture = texture;
        float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
        s.uvMin = Vector2{cx / w, cy / h};
        s.uvMax = Vector2{(cx + CELL) / w, (cy + CELL) / h};
        if (static_cast<SpriteId>(i) == SpriteId::White) {
            // Sample the middle only, so filtering never reaches a neighbour.
            s.uvMin = Vector2{(cx + CELL / 2 - 2) / w, (cy + CELL / 2 - 2) / h};
            s.uvMax = Vector2{(cx + CELL / 2 + 2) / w, (cy + CELL / 2 + 2) / h};
        }
        s.size = Vector2{static_cast<float>(CELL)};
        s.border = BorderOf(static_cast<SpriteId>(i));
        sprites.push_back(s);
    }
}

const Sprite* SpriteSheet::Get(int index) const {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? &sprites[index] : nullptr;
}

const Sprite* SpriteSheet::Find(std::string_view name) const {
    for (const auto& s : sprites)
        if (s.name == name)
            return &s;
    return nullptr;
}
