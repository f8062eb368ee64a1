#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>

class Font;

// A label. `text` may carry the tags `<color=...>`, `</color>`, `<sprite=N>` (the built-in sprite
// sheet) and `<b>`; a tag that cannot be understood is drawn as typed and reported once per text.
// Characters the font lacks show as its missing-glyph box and are reported too. Texts do not catch
// pointers unless `raycastTarget` is set.
class Text : public Graphic {
public:
    Text();

    std::string text;
    std::shared_ptr<Font> font; // the default font when empty
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1.0f;
    bool wrap = true;
    // Shrinks the font (down to minFontSize) until the text fits its rectangle.
    bool bestFit = false;
    float minFontSize = 12.0f;
    Vector4 outlineColor{0.0f, 0.0f, 0.0f, 0.0f}; // a soft outline when alpha > 0
    float outlineWidth = 2.0f;

    // Laid out in the current rectangle (parsing once per distinct text).
    const TextLayoutResult& Layout();
    Vector2 GetPreferredSize() { return Layout().preferredSize; }
    // The characters shown, tags resolved: what a player reads.
    std::u32string GetVisibleText();

    void Draw(UiPainter& painter) override;

private:
    const RichTextResult& Parsed();
    void DrawChars(UiPainter& painter, const TextLayoutResult& layout, Vector2 offset, const Vector4* forced);
    std::string parsedText;
    bool parsed = false;
    RichTextResult parseResult;
    TextLayoutResult layout;
    // What the layout was made from, so unchanged texts are not laid out again every frame.
    struct LayoutKey {
        Rect rect;
        float fontSize = 0, lineSpacing = 0;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool wrap = true;
        bool bestFit = false;
        float minFontSize = 0;
        const Font* font = nullptr;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey layoutKey;
    bool layoutValid = false;
};
