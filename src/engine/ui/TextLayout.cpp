/*
 * Places resolved characters in a rectangle whose y axis points up. LayoutText first measures
 * every character, then splits them into lines by a greedy pass, and finally walks the lines to
 * assign pen positions according to the anchor. Wrapping and placement read the same advances
 * array, so measured line widths agree with where characters land.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontFace.h"

#include <algorithm>

namespace {
struct Line {
    size_t begin = 0, end = 0; // chars [begin, end) that are drawn
    float width = 0.0f;
};

float AdvanceOf(const RichChar& c, const FontFace& face, float size) {
    if (c.sprite >= 0)
        return size * 1.05f;
    return face.Advance(c.code) * size;
}
} // namespace

TextLayoutResult LayoutText(const std::vector<RichChar>& chars, const FontFace& face, const TextSettings& s,
                            const Rect& rect) {
    TextLayoutResult out;
    float size = s.fontSize;
    std::vector<float> advances(chars.size());
    for (size_t i = 0; i < chars.size(); i++) {
        advances[i] = AdvanceOf(chars[i], face, size);
        // Kerning goes into the left character's advance; pairs involving a sprite have none.
        if (i + 1 < chars.size() && chars[i].sprite < 0 && chars[i + 1].sprite < 0)
            advances[i] += face.Kerning(chars[i].code, chars[i + 1].code) * size;
    }

    // Break into lines at newlines, and at the last space that keeps a line inside the width.
    std::vector<Line> lines;
    Line line;
    size_t lastSpace = SIZE_MAX;
    float widthAtSpace = 0.0f;
    for (size_t i = 0; i < chars.size(); i++) {
        if (chars[i].code == U'\n') {
            line.end = i;
            lines.push_back(line);
            line = Line{i + 1, i + 1, 0.0f};
            lastSpace = SIZE_MAX;
            continue;
        }
        if (chars[i].code == U' ') {
            lastSpace = i;
            // Taken before the space is added, so a line broken here is aligned without its
            // trailing space.
            widthAtSpace = line.width;
        }
        // With advances of 10 and a width of 45, "aa bb" overflows at the last b (40 + 10). The
        // line closes at the space with width 20, and the next starts at the first b, whose 10 is
        // added again by the loop below. A space itself never triggers a break, so it may hang
        // over the edge.
        if (s.wrap && rect.width > 0 && line.width + advances[i] > rect.width + 0.01f && i > line.begin &&
            chars[i].code != U' ') {
            // A word longer than the line stays whole and overflows rather than splitting.
            if (lastSpace != SIZE_MAX && lastSpace > line.begin) {
                line.end = lastSpace;
                line.width = widthAtSpace;
                lines.push_back(line);
                line = Line{lastSpace + 1, lastSpace + 1, 0.0f};
                for (size_t k = lastSpace + 1; k < i; k++)
                    line.width += advances[k];
                // The old space now lies before the new line and must not be used again.
                lastSpace = SIZE_MAX;
            }
        }
        line.width += advances[i];
    }
    // The last line is pushed even when empty, so an empty text still has the height of one line.
    line.end = chars.size();
    lines.push_back(line);

    // Descent is negative below the baseline, so subtracting it adds to the height.
    float lineHeight = (face.Ascent() - face.Descent() + face.LineGap()) * size * s.lineSpacing;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Depends on the order of TextAnchor, three horizontal choices per row: MiddleCenter is 4,
    // giving h = 1 and v = 1.
    int h = static_cast<int>(s.alignment) % 3; // 0 left, 1 centre, 2 right
    int v = static_cast<int>(s.alignment) / 3; // 0 upper, 1 middle, 2 lower
    float top = v == 0   ? rect.y + rect.height
                : v == 1 ? rect.y + rect.height * 0.5f + blockHeight * 0.5f
                         : rect.y + blockHeight;
    float ascent = face.Ascent() * size;
    for (size_t l = 0; l < lines.size(); l++) {
        const Line& ln = lines[l];
        // A line wider than the rectangle makes the difference negative: centred text then
        // overflows equally on both sides, right-aligned text to the left.
        float x = h == 0 ? rect.x : h == 1 ? rect.x + (rect.width - ln.width) * 0.5f : rect.x + rect.width - ln.width;
        float baseline = top - ascent - lineHeight * static_cast<float>(l);
        for (size_t i = ln.begin; i < ln.end; i++) {
            out.chars.push_back(PlacedChar{chars[i], Vector2{x, baseline}, advances[i]});
            x += advances[i];
        }
        out.preferredSize.x = std::max(out.preferredSize.x, ln.width);
    }
    out.preferredSize.y = blockHeight;
    out.fontSize = size;
    out.lineCount = static_cast<int>(lines.size());
    return out;
}
