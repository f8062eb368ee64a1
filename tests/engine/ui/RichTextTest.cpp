/*
 * Checks the rich-text parser on its own, then whole labels laid out in a headless scene. The
 * parser cases turn a RichTextResult back into one string with Describe, so a single comparison
 * covers characters, colours and sprites, while the error list is counted apart. The layout cases
 * create a label, change its public fields and call Layout() again, which must follow the new
 * values. Problems a label reports are read from the scene's log.
 */
#include "engine/ui/RichText.h"

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {
// Sprite count handed to the parser: the cases use 0, 1 and 12 as valid indices, and 99 and -1 as
// ones it must refuse.
constexpr int SPRITES = 19;

// The parse written back as text: sprites as [N], coloured runs as {#RRGGBB:...}.
std::string Describe(const RichTextResult& r) {
    // One pass that remembers the colour of the open run and writes braces where the colour
    // changes. Nested tags therefore come out as neighbouring runs: white, blue inside it, then
    // white again gives three runs side by side.
    std::string out;
    std::optional<Vector4> current;
    // Rounds because 170/255 times 255 may land just under 170 and would be cut to 169. Alpha is
    // not written, so #00FF0080 is described as #00FF00.
    auto hex = [](const Vector4& c) {
        return fmt::format("#{:02X}{:02X}{:02X}", static_cast<int>(std::round(c.x * 255)),
                           static_cast<int>(std::round(c.y * 255)), static_cast<int>(std::round(c.z * 255)));
    };
    for (const auto& ch : r.chars) {
        // Plain text has an empty optional, which differs from any colour: going from coloured to
        // plain closes a run without opening another.
        if (ch.color != current) {
            if (current)
                out += "}";
            if (ch.color)
                out += fmt::format("{{{}:", hex(*ch.color));
            current = ch.color;
        }
        if (ch.sprite >= 0)
            out += fmt::format("[{}]", ch.sprite);
        else if (ch.code < 128)
            out += static_cast<char>(ch.code);
        else
            out += fmt::format("U+{:04X}", static_cast<uint32_t>(ch.code));
    }
    // Closes a run that lasts to the end of the text, as when the colour tag is never closed.
    if (current)
        out += "}";
    return out;
}
} // namespace

TEST(UiRichText, TagsResolveAndMalformedPartsStayAsTyped) {
    struct Case {
        const char* input;
        const char* expected;
        // A refused opening tag leaves its closing tag with nothing to close, so
        // "<color=#12>x</color>" counts 2.
        size_t errors;
    };
    // Three-digit colours double each digit, so #0a0 is 00AA00. In "<<color=red>" the first
    // bracket is kept as text with one error and the tag after it still works. "a < b" keeps its
    // text and yet counts an error, whereas <b> vanishes without one.
    const Case cases[] = {
        {"plain", "plain", 0},
        {"<color=#FF0000>Hi</color> you", "{#FF0000:Hi} you", 0},
        {"<color=#0a0>ok</color>", "{#00AA00:ok}", 0},
        {"<color=red>A</color>B", "{#FF0000:A}B", 0},
        {"<color=#00FF0080>x</color>", "{#00FF00:x}", 0},
        {"<color=#FFFFFF>a <color=#0000FF>b</color> c</color>", "{#FFFFFF:a }{#0000FF:b}{#FFFFFF: c}", 0},
        {"<color=yellow>never closed", "{#FFEB04:never closed}", 0},
        {"<sprite=0> 25", "[0] 25", 0},
        {"x<sprite=1>y<sprite=12>", "x[1]y[12]", 0},
        {"<color=#12>x</color>", "<color=#12>x</color>", 2},
        {"<color=#GGHHII>x", "<color=#GGHHII>x", 1},
        {"<color=nosuchcolour>x", "<color=nosuchcolour>x", 1},
        {"</color>stray", "</color>stray", 1},
        {"<sprite=99>", "<sprite=99>", 1},
        {"<sprite=-1><sprite=x>", "<sprite=-1><sprite=x>", 2},
        {"<foo>bar</foo>", "<foo>bar</foo>", 2},
        {"a < b", "a < b", 1},
        {"<<color=red>x</color>", "<{#FF0000:x}", 1},
        {"<color=red", "<color=red", 1},
        {"<b>bold</b>", "bold", 0},
    };
    for (const Case& c : cases) {
        RichTextResult r = ParseRichText(c.input, SPRITES);
        EXPECT_EQ(Describe(r), c.expected) << c.input;
        EXPECT_EQ(r.errors.size(), c.errors) << c.input;
    }
}

TEST(UiRichText, Utf8DecodesAndBadBytesBecomeReplacementCharacters) {
    // C3 A9 carries the bits 3 and 0x29, giving 0xE9; E2 82 AC carries 2, 2 and 0x2C, giving
    // 0x20AC.
    RichTextResult ok = ParseRichText("caf\xC3\xA9 \xE2\x82\xAC", SPRITES);
    EXPECT_EQ(Describe(ok), "cafU+00E9 U+20AC");
    EXPECT_TRUE(ok.errors.empty());
    // FF can't begin a UTF-8 sequence, and the final C3 lacks its second byte. The literal is
    // split because "b" would otherwise be read as another hex digit of \xFF.
    RichTextResult bad = ParseRichText("a\xFF"
                                       "b\xC3",
                                       SPRITES);
    EXPECT_EQ(Describe(bad), "aU+FFFDbU+FFFD");
    // Two bad bytes give two replacement characters but a single error for the whole string.
    EXPECT_EQ(bad.errors.size(), 1u);
}

TEST(UiRichText, ColoursByNameAndHexAgree) {
    EXPECT_EQ(ParseColor("#FF0000"), ParseColor("red"));
    EXPECT_EQ(ParseColor("#00FF00"), ParseColor("lime"));
    // Quotes around a colour name are accepted, and the three-digit form expands to the same
    // white.
    EXPECT_EQ(ParseColor("\"white\""), ParseColor("#FFF"));
    EXPECT_FALSE(ParseColor("#12345"));
    EXPECT_FALSE(ParseColor(""));
}

TEST(UiRichText, ATextWithBadTagsStillShowsItAllAndReportsOnce) {
    UiTestScene s;
    Text* t = UiFactory::CreateText(s.canvas, "Label", "Win <sprite=0> <wobble>5</wobble>", 40,
                                    {AnchorPreset::Center, {0, 0}, {800, 100}});
    // The sprite adds no character here, so the spaces on both sides of it meet.
    EXPECT_EQ(t->GetVisibleText(), U"Win  <wobble>5</wobble>");
    const TextLayoutResult& layout = t->Layout();
    // The layout does count the sprite: 4 for "Win ", 1 for the sprite, 1 space and 18 for the
    // wobble part typed out.
    ASSERT_EQ(layout.chars.size(), 24u);
    EXPECT_EQ(layout.chars[4].ch.sprite, 0);
    // Three frames and an overlay fill follow the first layout; an error logged again by any of
    // them would push the count past one per bad tag.
    s.h.Step(3);
    OverlayBatch batch;
    s.ui->FillOverlay(batch, 1080, 1920);
    EXPECT_FALSE(batch.vertices.empty());
    auto errors = s.h.log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Text Label: cannot use the tag <wobble> in \"Win <sprite=0> <wobble>5</wobble>\"");
    EXPECT_EQ(errors[1], "Text Label: cannot use the tag </wobble> in \"Win <sprite=0> <wobble>5</wobble>\"");
}

TEST(UiRichText, AMissingGlyphIsReportedAndStillTakesItsPlace) {
    UiTestScene s;
    const char32_t missing = U'\U000E0100'; // a variation selector no text font draws
    // Precondition: with a font that has this glyph, the checks below would prove nothing.
    ASSERT_FALSE(Font::Default()->Face().HasGlyph(missing));
    // The bytes F3 A0 84 80 are U+E0100 in UTF-8; "b" stands apart so that it does not extend the
    // last hex escape.
    Text* t = UiFactory::CreateText(s.canvas, "Label",
                                    "a\xF3\xA0\x84\x80"
                                    "b",
                                    40, {AnchorPreset::Center, {0, 0}, {800, 100}});
    const TextLayoutResult& layout = t->Layout();
    ASSERT_EQ(layout.chars.size(), 3u);
    EXPECT_GT(layout.chars[2].pen.x, layout.chars[1].pen.x);
    EXPECT_TRUE(s.h.log.ContainsSubstring("has no glyph for U+E0100"));
}

TEST(UiRichText, LinesWrapAtSpacesAndAlign) {
    UiTestScene s;
    Text* t = UiFactory::CreateText(s.canvas, "Label", "one two three four", 40,
                                    {AnchorPreset::Center, {0, 0}, {200, 300}}, Vector4{1.0f}, TextAnchor::UpperRight);
    const TextLayoutResult& layout = t->Layout();
    EXPECT_GE(layout.lineCount, 2);
    Rect r = t->GetRectTransform()->GetRect();
    // Starts above any baseline, as y grows upwards and later lines must sit lower or level.
    float lastBaseline = 1e9f;
    for (size_t i = 0; i < layout.chars.size(); i++) {
        const PlacedChar& c = layout.chars[i];
        EXPECT_LE(c.pen.x + c.advance, r.x + r.width + 0.01f);
        // A line ends at the last character or where the next one has another baseline.
        bool lineEnd = i + 1 == layout.chars.size() || layout.chars[i + 1].pen.y != c.pen.y;
        if (lineEnd) { // right-aligned: every line ends at the right edge
            EXPECT_NEAR(c.pen.x + c.advance, r.x + r.width, 0.01f);
        }
        EXPECT_LE(c.pen.y, lastBaseline);
        lastBaseline = c.pen.y;
    }
    t->wrap = false;
    EXPECT_EQ(t->Layout().lineCount, 1);
}

TEST(UiRichText, BestFitShrinksALabelUntilItFits) {
    UiTestScene s;
    Text* t =
        UiFactory::CreateText(s.canvas, "Label", "A LONG BUTTON LABEL", 60, {AnchorPreset::Center, {0, 0}, {300, 80}});
    // On one line the label must be wider than its 300 box at size 60, or best fit would have
    // nothing to shrink.
    t->wrap = false;
    EXPECT_GT(t->Layout().preferredSize.x, 300.0f);
    t->bestFit = true;
    const TextLayoutResult& fitted = t->Layout();
    EXPECT_LE(fitted.preferredSize.x, 300.01f);
    EXPECT_LT(fitted.fontSize, 60.0f);
    // Copied out because fitted is a reference and Layout() is about to run again.
    float fittedSize = fitted.fontSize;
    t->text = "OK";
    EXPECT_EQ(t->Layout().fontSize, 60.0f); // a short one keeps its size
    // The size is the largest step that fits: one step up would not.
    t->text = "A LONG BUTTON LABEL";
    t->bestFit = false;
    // Sizes go down by a factor of 0.92, so dividing by it gives the step just above the fitted
    // one. Best fit is off here so that this size is used as it is.
    t->fontSize = fittedSize / 0.92f;
    EXPECT_GT(t->Layout().preferredSize.x, 300.0f);
    t->bestFit = true;
    t->fontSize = 60.0f;
    t->text = "AN EXTREMELY LONG LABEL THAT CANNOT FIT AT ALL";
    // The text is too long even at 30, so shrinking must stop at the minimum although the label
    // still overflows.
    t->minFontSize = 30.0f;
    EXPECT_EQ(t->Layout().fontSize, 30.0f); // never below the minimum
}
