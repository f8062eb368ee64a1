/*
 * Paints each sprite from simple shapes in a unit square with y pointing up. A Shape is a signed
 * distance function, negative inside, which lets shapes be merged with min, cut with max and grown
 * by subtracting a constant. PaintSprite picks the recipe for an id, and the recipe paints its
 * layers from back to front through the SpritePainter, so the order of the calls decides what
 * covers what.
 */
#include "engine/ui/SpriteIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
using Shape = std::function<float(Vector2)>;

constexpr Vector4 INK{0.13f, 0.12f, 0.18f, 1.0f};
constexpr float OUTLINE = 0.035f;

Vector4 Rgb(int r, int g, int b, float a = 1.0f) {
    return Vector4{r / 255.0f, g / 255.0f, b / 255.0f, a};
}

// The nearest part decides the distance, so overlapping parts melt into one silhouette. The
// closure owns its parts, and an empty list counts as far outside everywhere.
Shape Union(std::vector<Shape> parts) {
    return [parts = std::move(parts)](Vector2 p) {
        float d = 1e9f;
        for (const auto& s : parts)
            d = std::min(d, s(p));
        return d;
    };
}

// A filled shape with a dark outline around it, the look of every icon.
void Outlined(SpritePainter& paint, const Shape& shape, Vector4 fill, float outline = OUTLINE) {
    // Subtracting `outline` grows the shape, and painting the ink first leaves only that rim
    // showing round the fill. The lambda captures by reference, so it is valid only during this
    // call.
    paint.Field([&](Vector2 p) { return shape(p) - outline; }, INK);
    paint.Field(shape, fill);
}

// These helpers capture by value, since the returned Shape outlives their arguments.
Shape Box(Vector2 c, Vector2 half, float r) {
    return [=](Vector2 p) { return Sdf::Box(p, c, half, r); };
}
Shape Disc(Vector2 c, float r) {
    return [=](Vector2 p) { return Sdf::Circle(p, c, r); };
}
Shape Seg(Vector2 a, Vector2 b, float r) {
    return [=](Vector2 p) { return Sdf::Segment(p, a, b, r); };
}
// `grow` pushes the edge outwards by that distance, which also rounds the outer corners.
Shape Poly(std::vector<Vector2> v, float grow = 0.0f) {
    return [v = std::move(v), grow](Vector2 p) { return Sdf::Polygon(p, v) - grow; };
}

// One turn maps (x, y) to (1 - y, x), anticlockwise about the centre: the arrow tip at (0.86, 0.5)
// goes to (0.5, 0.86), pointing up.
std::vector<Vector2> Turned(std::vector<Vector2> pts, int quarterTurns) {
    for (auto& p : pts)
        for (int i = 0; i < quarterTurns; i++)
            p = Vector2{0.5f - (p.y - 0.5f), 0.5f + (p.x - 0.5f)};
    return pts;
}

void Coin(SpritePainter& paint) {
    Outlined(paint, Disc({0.5f, 0.5f}, 0.43f), Rgb(226, 150, 20));
    // The face is smaller and sits 0.03 higher than the body, leaving 0.09 of the darker edge
    // below but 0.03 above, which makes the coin look thick.
    paint.Circle({0.5f, 0.53f}, 0.37f, Rgb(255, 202, 40));
    paint.Ring({0.5f, 0.53f}, 0.30f, 0.022f, Rgb(232, 160, 24));
    paint.RoundedBox({0.5f, 0.53f}, {0.07f, 0.17f}, 0.05f, Rgb(232, 160, 24));
    paint.HalfRing({0.5f, 0.53f}, 0.33f, 0.018f, true, Rgb(255, 240, 170, 0.9f));
}

void Gem(SpritePainter& paint) {
    std::vector<Vector2> outline{{0.14f, 0.62f}, {0.32f, 0.84f}, {0.68f, 0.84f}, {0.86f, 0.62f}, {0.5f, 0.12f}};
    Outlined(paint, Poly(outline, 0.01f), Rgb(236, 64, 150));
    // The facets reuse the outline's corner points so that they meet without gaps; the areas they
    // leave open, such as the right side, keep the base pink. Move a corner in both places.
    paint.Polygon({{0.32f, 0.84f}, {0.68f, 0.84f}, {0.6f, 0.62f}, {0.4f, 0.62f}}, Rgb(255, 150, 205));
    paint.Polygon({{0.14f, 0.62f}, {0.4f, 0.62f}, {0.5f, 0.12f}}, Rgb(196, 36, 120));
    paint.Polygon({{0.4f, 0.62f}, {0.6f, 0.62f}, {0.5f, 0.12f}}, Rgb(250, 96, 172));
    paint.Capsule({0.36f, 0.76f}, {0.42f, 0.76f}, 0.02f, Rgb(255, 255, 255, 0.9f));
}

void Hand(SpritePainter& paint) {
    // One Union for palm, fingers and thumb puts the ink round the whole hand rather than across
    // each joint.
    Shape hand = Union({Seg({0.42f, 0.48f}, {0.42f, 0.86f}, 0.075f), Box({0.53f, 0.34f}, {0.21f, 0.18f}, 0.09f),
                        Seg({0.56f, 0.46f}, {0.56f, 0.52f}, 0.07f), Seg({0.68f, 0.44f}, {0.68f, 0.5f}, 0.065f),
                        Seg({0.33f, 0.34f}, {0.22f, 0.48f}, 0.065f)});
    Outlined(paint, hand, Rgb(255, 255, 255));
    Outlined(paint, Box({0.54f, 0.11f}, {0.18f, 0.06f}, 0.03f), Rgb(70, 150, 240));
    paint.Capsule({0.5f, 0.5f}, {0.5f, 0.53f}, 0.01f, Rgb(200, 200, 210));
}

void Arrow(SpritePainter& paint, int quarterTurns) {
    // Drawn pointing right and symmetric about y = 0.5; the other directions are quarter turns of
    // these points.
    std::vector<Vector2> right{{0.14f, 0.41f}, {0.52f, 0.41f}, {0.52f, 0.24f}, {0.86f, 0.5f},
                               {0.52f, 0.76f}, {0.52f, 0.59f}, {0.14f, 0.59f}};
    paint.Polygon(Turned(right, quarterTurns), Rgb(255, 255, 255), 0.03f);
}

void Lock(SpritePainter& paint) {
    Shape shackle = [](Vector2 p) {
        // The distance to a circle of radius 0.19, made absolute and less 0.055, gives a band. The
        // max below keeps its part above y = 0.56: at (0.5, 0.37) the ring says -0.055 but the cut
        // says 0.19, so the point is outside.
        float ring = std::abs(glm::length(p - Vector2{0.5f, 0.56f}) - 0.19f) - 0.055f;
        float arc = std::max(ring, 0.56f - p.y);
        // The legs stand at 0.5 - 0.19 and 0.5 + 0.19, right under the band's ends, and continue
        // it downwards.
        float legs = std::min(Sdf::Segment(p, {0.31f, 0.56f}, {0.31f, 0.42f}, 0.055f),
                              Sdf::Segment(p, {0.69f, 0.56f}, {0.69f, 0.42f}, 0.055f));
        return std::min(arc, legs);
    };
    Outlined(paint, shackle, Rgb(190, 196, 210));
    // Painted after the shackle to hide the ends of its legs, which reach below the body's top
    // edge at 0.51.
    Outlined(paint, Box({0.5f, 0.3f}, {0.3f, 0.21f}, 0.06f), Rgb(250, 190, 40));
    paint.Circle({0.5f, 0.34f}, 0.06f, INK);
    paint.RoundedBox({0.5f, 0.25f}, {0.025f, 0.07f}, 0.02f, INK);
}

void Tick(SpritePainter& paint) {
    // Both strokes share the point (0.41, 0.27), so the corner is closed and rounded.
    Outlined(paint, Union({Seg({0.2f, 0.5f}, {0.41f, 0.27f}, 0.085f), Seg({0.41f, 0.27f}, {0.82f, 0.74f}, 0.085f)}),
             Rgb(76, 210, 90));
}

void Robot(SpritePainter& paint) {
    // Antenna and ears come first because the head, painted later, covers their inner ends.
    Outlined(paint,
             Union({Seg({0.5f, 0.72f}, {0.5f, 0.84f}, 0.025f), Box({0.16f, 0.48f}, {0.05f, 0.09f}, 0.02f),
                    Box({0.84f, 0.48f}, {0.05f, 0.09f}, 0.02f)}),
             Rgb(150, 160, 180));
    Outlined(paint, Disc({0.5f, 0.87f}, 0.05f), Rgb(240, 70, 60));
    Outlined(paint, Box({0.5f, 0.48f}, {0.31f, 0.25f}, 0.08f), Rgb(120, 170, 230));
    paint.RoundedBox({0.5f, 0.5f}, {0.23f, 0.12f}, 0.06f, Rgb(40, 50, 80));
    paint.Circle({0.4f, 0.5f}, 0.055f, Rgb(255, 90, 70));
    paint.Circle({0.6f, 0.5f}, 0.055f, Rgb(255, 90, 70));
    paint.Circle({0.41f, 0.51f}, 0.02f, Rgb(255, 230, 200));
    paint.Circle({0.61f, 0.51f}, 0.02f, Rgb(255, 230, 200));
    paint.RoundedBox({0.5f, 0.31f}, {0.12f, 0.03f}, 0.015f, Rgb(40, 50, 80));
}

void Fortress(SpritePainter& paint) {
    // The pole precedes the walls so that the tower's outline covers its foot, between two
    // battlements.
    Outlined(paint, Union({Seg({0.78f, 0.72f}, {0.78f, 0.92f}, 0.015f)}), Rgb(120, 90, 60));
    paint.Polygon({{0.79f, 0.92f}, {0.94f, 0.86f}, {0.79f, 0.8f}}, Rgb(235, 60, 60));
    std::vector<Shape> parts{Box({0.5f, 0.3f}, {0.3f, 0.18f}, 0.01f), Box({0.22f, 0.4f}, {0.1f, 0.3f}, 0.01f),
                             Box({0.78f, 0.4f}, {0.1f, 0.3f}, 0.01f)};
    // The battlements dip slightly into the towers and the wall, so the Union joins them under a
    // single outline.
    for (float x : {0.15f, 0.29f, 0.71f, 0.85f})
        parts.push_back(Box({x, 0.72f}, {0.035f, 0.04f}, 0.005f));
    for (float x : {0.4f, 0.5f, 0.6f})
        parts.push_back(Box({x, 0.5f}, {0.03f, 0.035f}, 0.005f));
    Outlined(paint, Union(parts), Rgb(200, 188, 168));
    paint.RoundedBox({0.22f, 0.52f}, {0.025f, 0.05f}, 0.02f, INK);
    paint.RoundedBox({0.78f, 0.52f}, {0.025f, 0.05f}, 0.02f, INK);
    // The disc is centred on the box's top edge with the box's half width as radius, which gives
    // the door a round arch.
    paint.Field(Union({Box({0.5f, 0.2f}, {0.09f, 0.08f}, 0.0f), Disc({0.5f, 0.28f}, 0.09f)}), Rgb(110, 70, 40));
}

void Cross(SpritePainter& paint) {
    paint.Field(Union({Seg({0.24f, 0.24f}, {0.76f, 0.76f}, 0.08f), Seg({0.24f, 0.76f}, {0.76f, 0.24f}, 0.08f)}),
                Rgb(255, 255, 255));
}

void Star(SpritePainter& paint) {
    std::vector<Vector2> pts;
    // Ten points 36 degrees apart alternate between the outer and inner radius, starting at the
    // top tip (0.5, 0.89). The centre lies at 0.47 because the lower tips reach down less than the
    // top one reaches up.
    for (int i = 0; i < 10; i++) {
        float a = 3.14159265f * (0.5f + static_cast<float>(i) / 5.0f);
        float r = i % 2 == 0 ? 0.42f : 0.18f;
        pts.push_back(Vector2{0.5f + r * std::cos(a), 0.47f + r * std::sin(a)});
    }
    Outlined(paint, Poly(pts, 0.02f), Rgb(255, 210, 50));
}
} // namespace

void PaintSprite(SpriteId id, SpritePainter& paint) {
    const Vector4 white{1.0f};
    switch (id) {
    case SpriteId::Coin:
        return Coin(paint);
    case SpriteId::Gem:
        return Gem(paint);
    case SpriteId::Hand:
        return Hand(paint);
    case SpriteId::ArrowRight:
        return Arrow(paint, 0);
    case SpriteId::ArrowUp:
        return Arrow(paint, 1);
    case SpriteId::ArrowLeft:
        return Arrow(paint, 2);
    case SpriteId::ArrowDown:
        return Arrow(paint, 3);
    case SpriteId::Lock:
        return Lock(paint);
    case SpriteId::Tick:
        return Tick(paint);
    case SpriteId::Robot:
        return Robot(paint);
    case SpriteId::Fortress:
        return Fortress(paint);
    case SpriteId::Cross:
        return Cross(paint);
    case SpriteId::Star:
        return Star(paint);
    case SpriteId::Panel:
        return paint.RoundedBox({0.5f, 0.5f}, {0.47f, 0.47f}, 0.22f, white);
    case SpriteId::Button:
        // The grey copy lies 0.06 below the white face painted over it, so it shows as a strip
        // along the bottom edge.
        paint.RoundedBox({0.5f, 0.47f}, {0.47f, 0.44f}, 0.24f, Vector4{0.62f, 0.62f, 0.66f, 1.0f});
        paint.RoundedBox({0.5f, 0.53f}, {0.47f, 0.44f}, 0.24f, white);
        return paint.Shade(1.0f, 0.88f);
    case SpriteId::Circle:
        return paint.Circle({0.5f, 0.5f}, 0.47f, white);
    case SpriteId::Ring:
        // A faint disc fills the inside, then the solid ring goes over its rim.
        paint.Circle({0.5f, 0.5f}, 0.45f, Vector4{1.0f, 1.0f, 1.0f, 0.22f});
        return paint.Ring({0.5f, 0.5f}, 0.44f, 0.025f, white);
    case SpriteId::Frame:
        return paint.Field(
            [](Vector2 p) {
                // The absolute value turns the solid box into a band 0.03 to either side of its
                // edge, so the frame reaches out to 0.47 from the centre.
                return std::abs(Sdf::Box(p, {0.5f, 0.5f}, {0.44f, 0.44f}, 0.2f)) - 0.03f;
            },
            white);
    case SpriteId::White:
        // A small square in the middle: a full cell would bleed into its neighbours when filtered.
        return paint.RoundedBox({0.5f, 0.5f}, {0.125f, 0.125f}, 0.0f, white);
    // Count is no picture and paints nothing.
    case SpriteId::Count:
        return;
    }
}
