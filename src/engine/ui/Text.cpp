/*
 * Turns a label's tagged string into textured quads. Draw asks Layout for placed characters,
 * Layout asks Parsed for the resolved ones, and both keep their last result until an input
 * changes. DrawChars then emits quads from the sprite sheet or the font's glyph atlas, once per
 * outline copy and once for the text itself.
 */
#include "engine/ui/Text.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <fmt/format.h>

Text::Text() {
    raycastTarget = false;
}

const RichTextResult& Text::Parsed() {
    // The flag is needed besides the string comparison, because an empty text equals the initial
    // parsedText before anything was parsed. Returning here also keeps the errors below from being
    // logged every frame.
    if (parsed && parsedText == text)
        return parseResult;
    parsed = true;
    parsedText = text;
    parseResult = ParseRichText(text, SpriteSheet::Default().Count());
    if (!font)
        font = Font::Default();
    std::string owner = GetGameObject() ? GetGameObject()->name : "?";
    for (const auto& e : parseResult.errors)
        Debug::LogError(fmt::format("Text {}: {} in \"{}\"", owner, e, text));
    for (const auto& c : parseResult.chars)
        if (c.sprite < 0 && c.code != U'\n' && !font->Face().HasGlyph(c.code)) {
            Debug::LogError(fmt::format("Text {}: the font {} has no glyph for U+{:04X} in \"{}\"", owner,
                                        font->Face().Name(), static_cast<uint32_t>(c.code), text));
            // One missing glyph is reported per parse, so a text in an unsupported script does not
            // flood the log.
            break;
        }
    return parseResult;
}

const TextLayoutResult& Text::Layout() {
    // Has to be worked out before Parsed() runs, since that call makes parsedText equal to text.
    bool reparsed = !parsed || parsedText != text;
    const RichTextResult& p = Parsed();
    RectTransform* rt = GetRectTransform();
    Rect rect = rt ? rt->GetRect() : Rect{};
    // Holds the requested fontSize, not the shrunken one, so a best-fit result is still recognised
    // as current on the next call.
    LayoutKey key{rect, fontSize, lineSpacing, alignment, wrap, bestFit, minFontSize, font.get()};
    if (layoutValid && !reparsed && key == layoutKey)
        return layout;
    TextSettings settings{fontSize, lineSpacing, alignment, wrap};
    layout = LayoutText(p.chars, font->Face(), settings, rect);
    // Step down a few percent at a time: a handful of layouts for the usual short labels.
    auto fits = [&] {
        return layout.preferredSize.x <= rect.width + 0.01f && layout.preferredSize.y <= rect.height + 0.01f;
    };
    // Each pass lays out, and wraps, from scratch at 92% of the last size: 36, 33.12, 30.47 and so
    // on. Clamping to minFontSize makes the last step land on it exactly and ends the loop, even
    // if the text still does not fit.
    while (bestFit && !fits() && settings.fontSize > minFontSize) {
        settings.fontSize = std::max(minFontSize, settings.fontSize * 0.92f);
        layout = LayoutText(p.chars, font->Face(), settings, rect);
    }
    layoutKey = key;
    layoutValid = true;
    return layout;
}

std::u32string Text::GetVisibleText() {
    std::u32string out;
    for (const auto& c : Parsed().chars)
        if (c.sprite < 0)
            out.push_back(c.code);
    return out;
}

void Text::Draw(UiPainter& painter) {
    const TextLayoutResult& placed = Layout();
    if (outlineColor.w > 0.0f) {
        // The text's own alpha is multiplied in so that the outline fades together with the label.
        Vector4 outline = outlineColor * Vector4{1, 1, 1, color.w * tint.w};
        // Diagonal copies move by 0.7071 of the width on each axis, so all eight lie equally far
        // out: width 2 gives (2, 0) and about (1.41, 1.41). They are drawn first so the text
        // covers their middle.
        const float d = outlineWidth, e = outlineWidth * 0.7071f;
        for (Vector2 o : {Vector2{d, 0}, Vector2{-d, 0}, Vector2{0, d}, Vector2{0, -d}, Vector2{e, e}, Vector2{-e, e},
                          Vector2{e, -e}, Vector2{-e, -e}})
            DrawChars(painter, placed, o, &outline);
    }
    DrawChars(painter, placed, Vector2{0.0f}, nullptr);
}

void Text::DrawChars(UiPainter& painter, const TextLayoutResult& placed, Vector2 offset, const Vector4* forced) {
    const FontFace& face = font->Face();
    const float size = placed.fontSize;
    int raster = Font::RasterSize(size * painter.PixelsPerUnit());
    // Converts glyph pixels back to layout units: a size of 36 rasterised at 54 pixels makes one
    // pixel 0.667 units, so sharpness can change without moving the text.
    float unitsPerPixel = size / static_cast<float>(raster);
    Vector4 own = DrawColor();
    const SpriteSheet& sheet = SpriteSheet::Default();
    bool boldFace = font == Font::DefaultBold();
    for (const auto& pc : placed.chars) {
        Vector2 pen = pc.pen + offset;
        if (pc.ch.sprite >= 0) {
            // The pointer is used unchecked, which relies on the parser having been given this
            // sheet's Count() as its limit.
            const Sprite* s = sheet.Get(pc.ch.sprite);
            // Sprites keep their own colours and take only the alpha of the label.
            Vector4 c = forced ? *forced : Vector4{1.0f, 1.0f, 1.0f, own.w};
            // Centres the sprite in its advance of 1.05 sizes: at size 40 it advances 42, leaving
            // 1 unit on either side.
            Vector2 lo{pen.x + size * 0.025f, pen.y - size * SPRITE_DROP};
            painter.Quad(s->texture, lo, lo + Vector2{size}, s->uvMin, s->uvMax, c);
            continue;
        }
        if (pc.ch.code == U' ' || pc.ch.code == U'\n' || pc.ch.code == U'\t')
            continue;
        const AtlasGlyph& g = font->Atlas().Get(face, pc.ch.code, raster);
        if (g.width == 0 || g.height == 0)
            continue;
        // A colour tag replaces the label's colour but is still multiplied by tint and the label's
        // alpha.
        Vector4 c = forced        ? *forced
                    : pc.ch.color ? Vector4{Vector3{*pc.ch.color} * Vector3{tint}, pc.ch.color->w * own.w}
                                  : own;
        // top is measured upwards from the baseline, so the lower edge is top - height, negative
        // for descenders.
        Vector2 lo = pen + Vector2{static_cast<float>(g.left), static_cast<float>(g.top - g.height)} * unitsPerPixel;
        Vector2 hi = lo + Vector2{static_cast<float>(g.width), static_cast<float>(g.height)} * unitsPerPixel;
        std::shared_ptr<const Texture2D> atlas = font->Atlas().GetTexture();
        painter.Quad(atlas, lo, hi, g.uvTopLeft, g.uvBottomRight, c);
        // Bold is imitated by a second copy shifted by 4% of the size, unless the font is already
        // the default bold one.
        if (pc.ch.bold && !boldFace) {
            Vector2 shift{size * 0.04f, 0.0f};
            painter.Quad(atlas, lo + shift, hi + shift, g.uvTopLeft, g.uvBottomRight, c);
        }
    }
}
