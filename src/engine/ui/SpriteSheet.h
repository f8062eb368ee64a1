#pragma once

#include "engine/ui/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

// The game's built-in pictures, drawn procedurally into one texture at first use. Icons come first so
// that `<sprite=N>` in a text picks them by these numbers; the shapes after them are for panels,
// buttons and the joystick (white, to be tinted).
enum class SpriteId {
    Coin = 0,
    Gem,
    Hand,
    ArrowRight,
    ArrowLeft,
    ArrowUp,
    ArrowDown,
    Lock,
    Tick,
    Robot,
    Fortress,
    Cross,
    Star,
    Panel,  // rounded rectangle, sliced
    Button, // rounded rectangle with a lower lip, sliced
    Circle, // filled disc
    Ring,   // joystick base
    Frame,  // rounded outline, sliced
    White,  // plain colour
    Count
};

class SpriteSheet {
public:
    static const SpriteSheet& Default();

    const Sprite* Get(int index) const; // null when out of range
    const Sprite* Get(SpriteId id) const { return Get(static_cast<int>(id)); }
    const Sprite* Find(std::string_view name) const;
    int Count() const { return static_cast<int>(sprites.size()); }
    const std::shared_ptr<Texture2D>& GetTexture() const { return texture; }

    static constexpr int CELL = 128;
    static constexpr int COLUMNS = 8;

private:
    SpriteSheet();
    std::shared_ptr<Texture2D> texture;
    std::vector<Sprite> sprites;
};
