#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One character (or inline sprite) of a parsed text with the style in force where it stands.
struct RichChar {
    char32_t code = 0;            // the character; 0 for a sprite
    int sprite = -1;              // sprite sheet index, or -1
    std::optional<Vector4> color; // from a colour tag; none means the text's own colour
    bool bold = false;
};

struct RichTextResult {
    std::vector<RichChar> chars;
    std::vector<std::string> errors; // one line per tag or byte that could not be understood
};

// Parses the tags `<color=#RRGGBB>` (also #RGB, #RRGGBBAA), `<color=name>`, `</color>`,
// `<sprite=N>`, `<b>` and `</b>`; colours nest. Anything that is not a well-formed known tag (an
// unknown tag, a bad colour, a stray `</color>`, an unclosed `<`) stays in the text as typed,
// and invalid UTF-8 becomes U+FFFD; each is reported in `errors`. `spriteCount` bounds N.
RichTextResult ParseRichText(std::string_view text, int spriteCount);

// "#RRGGBB", "#RGB", "#RRGGBBAA" or a colour name ("red", "green", ...).
std::optional<Vector4> ParseColor(std::string_view value);

// Decodes UTF-8; invalid bytes become U+FFFD and set `valid` to false.
std::u32string DecodeUtf8(std::string_view text, bool* valid = nullptr);
