/*
 * Draws a sprite, or plain white times the colour, into the element's rectangle. Draw first
 * narrows the rectangle to keep the aspect if asked, then either hands over to DrawSliced for nine
 * pieces or emits one quad, cropped when the type is Filled.
 */
#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>

void Image::Draw(UiPainter& painter) {
    RectTransform* rt = GetRectTransform();
    if (!rt)
        return;
    const Sprite& s = sprite ? *sprite : *SpriteSheet::Default().Get(SpriteId::White);
    Rect r = rt->GetRect();
    Vector2 lo = r.Min(), hi = r.Max();
    Vector4 colour = DrawColor();
    if (preserveAspect && sprite && s.size.x > 0 && s.size.y > 0 && r.width > 0 && r.height > 0) {
        float aspect = s.size.x / s.size.y;
        // The tighter side decides: a square sprite in a 200 x 100 rectangle becomes 100 x 100,
        // centred.
        Vector2 size =
            r.width / r.height > aspect ? Vector2{r.height * aspect, r.height} : Vector2{r.width, r.width / aspect};
        Vector2 c = r.Center();
        lo = c - size * 0.5f;
        hi = c + size * 0.5f;
    }
    // A sliced image whose sprite has no border is drawn as one plain quad.
    if (type == Type::Sliced && s.border != Vector4{0.0f}) {
        DrawSliced(painter, s, lo, hi, colour);
        return;
    }
    Vector2 uvTL = s.uvMin, uvBR = s.uvMax;
    if (type == Type::Filled) {
        float f = Mathf::Clamp01(fillAmount);
        if (f <= 0.0f)
            return;
        // Quad and texture range are cut by the same fraction, so the picture is revealed rather
        // than squeezed.
        if (fillMethod == FillMethod::Horizontal) {
            hi.x = lo.x + (hi.x - lo.x) * f;
            uvBR.x = uvTL.x + (uvBR.x - uvTL.x) * f;
        } else {
            hi.y = lo.y + (hi.y - lo.y) * f;
            // The bottom edge is uvBR.y, so filling upwards moves the top coordinate.
            uvTL.y = uvBR.y + (uvTL.y - uvBR.y) * f;
        }
    }
    painter.Quad(s.texture, lo, hi, uvTL, uvBR, colour);
}

void Image::DrawSliced(UiPainter& painter, const Sprite& s, Vector2 lo, Vector2 hi, Vector4 colour) {
    // Borders in local units (left, bottom, right, top), shrunk together when the rectangle is too small.
    Vector4 b = s.border * borderScale;
    Vector2 size = hi - lo;
    float shrink = 1.0f;
    // Borders of 30 + 30 in a width of 40 give 2/3, so each becomes 20. The smaller factor applies
    // to both axes, which keeps the corners in proportion.
    if (b.x + b.z > size.x && b.x + b.z > 0)
        shrink = std::min(shrink, size.x / (b.x + b.z));
    if (b.y + b.w > size.y && b.y + b.w > 0)
        shrink = std::min(shrink, size.y / (b.y + b.w));
    b *= std::max(shrink, 0.0f);
    Vector2 texel = (s.uvMax - s.uvMin) / s.size;
    float xs[4] = {lo.x, lo.x + b.x, hi.x - b.z, hi.x};
    float ys[4] = {lo.y, lo.y + b.y, hi.y - b.w, hi.y};
    // Texture cuts use the sprite's original border, while the positions above use the scaled and
    // shrunk one.
    float us[4] = {s.uvMin.x, s.uvMin.x + s.border.x * texel.x, s.uvMax.x - s.border.z * texel.x, s.uvMax.x};
    // v runs downwards: the bottom of the picture is uvMax.y.
    float vs[4] = {s.uvMax.y, s.uvMax.y - s.border.y * texel.y, s.uvMin.y + s.border.w * texel.y, s.uvMin.y};
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++) {
            // Pieces without area are skipped, such as the middle column when the borders fill the
            // width.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j])
                continue;
            painter.Quad(s.texture, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]},
                         colour);
        }
}
