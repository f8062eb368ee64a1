/*
 * Turns tagged text into styled characters in one pass from left to right. ParseRichText cuts the
 * text at each '<', sends the plain runs through AppendPlain, which decodes them and stamps the
 * current style, and lets the tags change that style. The style is a stack of colours, innermost
 * last, and one bold flag. A tag that can't be used goes back through AppendPlain as ordinary
 * text, with an error, so bad markup stays visible.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <fmt/format.h>

namespace {
struct NamedColor {
    const char* name;
    Vector4 value;
};
constexpr NamedColor NAMED[] = {
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"silver", {0.75f, 0.75f, 0.75f, 1}},
    {"navy", {0, 0, 0.5f, 1}},
    {"teal", {0, 0.5f, 0.5f, 1}},
    {"olive", {0.5f, 0.5f, 0, 1}},
    {"maroon", {0.5f, 0, 0, 1}},
    {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
    {"darkblue", {0, 0, 0.63f, 1}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Removes one pair of equal quotes; a lone or mismatched quote stays, and the value then fails to
// parse later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // The casts matter: std::tolower is undefined for negative values, which a signed char gives
    // for bytes above 0x7F.
    for (size_t i = 0; i < a.size(); i++)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void AppendPlain(RichTextResult& out, std::string_view raw, const std::vector<Vector4>& colors, bool bold) {
    for (char32_t c : DecodeUtf8(raw))
        out.chars.push_back(RichChar{c, -1, colors.empty() ? std::nullopt : std::optional(colors.back()), bold});
}
} // namespace

std::optional<Vector4> ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        int digits[8];
        // Stops at eight so that `digits` can't overflow; longer input falls to the default case
        // below. The switch reads only as many digits as were filled.
        for (size_t i = 0; i < hex.size() && i < 8; i++)
            if ((digits[i] = HexDigit(hex[i])) < 0)
                return std::nullopt;
        auto pair = [&](int i) { return (digits[i] * 16 + digits[i + 1]) / 255.0f; };
        // Doubles a short digit: 8 becomes 8 * 17 = 136, the same as the pair 88, and f becomes
        // 255.
        auto single = [&](int i) { return digits[i] * 17 / 255.0f; };
        switch (hex.size()) {
        case 3:
            return Vector4{single(0), single(1), single(2), 1.0f};
        case 4:
            return Vector4{single(0), single(1), single(2), single(3)};
        case 6:
            return Vector4{pair(0), pair(2), pair(4), 1.0f};
        case 8:
            return Vector4{pair(0), pair(2), pair(4), pair(6)};
        default:
            return std::nullopt;
        }
    }
    for (const auto& n : NAMED)
        if (EqualsIgnoreCase(value, n.name))
            return n.value;
    return std::nullopt;
}

std::u32string DecodeUtf8(std::string_view s, bool* valid) {
    std::u32string out;
    if (valid)
        *valid = true;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the number of continuation bytes, or -1 for a byte that
        // can't start a character. For C3 A9, C3 >> 5 is 6, so one follows, and (3 << 6) | 0x29
        // gives U+00E9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
        // The last continuation byte must lie inside the input, so a sequence cut off at the end
        // fails here before it is read.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; k++) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            if (valid)
                *valid = false;
            // Skips just the bad byte, so decoding picks up again at the next valid start. A lone
            // E2 82 therefore yields two replacement characters.
            i++;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

RichTextResult ParseRichText(std::string_view text, int spriteCount) {
    RichTextResult out;
    std::vector<Vector4> colors;
    bool bold = false;
    bool utf8 = true;
    // Runs only for the validity flag, so the text gets a single UTF-8 error however many bytes
    // are bad; AppendPlain decodes the runs again.
    DecodeUtf8(text, &utf8);
    if (!utf8)
        out.errors.push_back("invalid UTF-8 bytes shown as \xEF\xBF\xBD");
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            AppendPlain(out, text.substr(i), colors, bold);
            break;
        }
        AppendPlain(out, text.substr(i, open - i), colors, bold);
        size_t close = text.find('>', open);
        size_t nextOpen = text.find('<', open + 1);
        // Another '<' before the next '>' means this one opens no tag. In "a < b <b>c" the first
        // is kept as text, and scanning resumes right after it, so the <b> still works.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            out.errors.push_back(fmt::format("unclosed '<' at {}", open));
            AppendPlain(out, "<", colors, bold);
            i = open + 1;
            continue;
        }
        std::string_view tag = text.substr(open + 1, close - open - 1);
        std::string_view whole = text.substr(open, close - open + 1);
        bool understood = true;
        // Tag names must match in lower case, whereas ParseColor ignores the case of colour names.
        if (tag.starts_with("color=")) {
            if (auto c = ParseColor(tag.substr(6)))
                colors.push_back(*c);
            else
                understood = false;
        } else if (tag == "/color") {
            if (colors.empty())
                understood = false;
            else
                colors.pop_back();
        } else if (tag.starts_with("sprite=")) {
            std::string_view n = Unquote(tag.substr(7));
            int index = -1;
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), index);
            // The whole value must be a number, so "3x" is refused, and with a spriteCount of 0 no
            // index passes. The sprite takes the bold flag but no colour.
            if (ec == std::errc() && end == n.data() + n.size() && index >= 0 && index < spriteCount)
                out.chars.push_back(RichChar{0, index, std::nullopt, bold});
            else
                understood = false;
        } else if (tag == "b" || tag == "/b") {
            // A flag, not a stack: one </b> ends bold after several <b>, and a </b> without a <b>
            // is accepted silently.
            bold = tag == "b";
        } else {
            understood = false;
        }
        if (!understood) {
            out.errors.push_back(fmt::format("cannot use the tag {}", whole));
            AppendPlain(out, whole, colors, bold);
        }
        i = close + 1;
    }
    return out;
}
