/*
 * Works on the bytes of the text and returns new strings, so results do not depend on the caller's
 * buffer. Only Reverse looks at UTF-8 structure; the other methods compare single bytes.
 */
#include "services/util/StringUtils.h"

bool StringUtils::CheckNullOrEmpty(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::vector<std::string> StringUtils::SplitString(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        // The piece after the last separator runs to the end of the text, so "a,,b" gives "a", ""
        // and "b", and an empty text gives one empty piece.
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return pieces;
        start = at + 1;
    }
}

std::string StringUtils::RemoveEnter(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\n' && c != '\r')
            out.push_back(c);
    return out;
}

std::string StringUtils::Reverse(std::string_view text) {
    // Whole UTF-8 sequences move, so a reversed text stays valid.
    std::vector<std::string_view> points;
    for (size_t i = 0; i < text.size();) {
        size_t len = 1;
        // Bytes of the form 10xxxxxx continue the character before them, so a two-byte letter such
        // as C3 A9 is kept as one piece.
        while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80)
            len++;
        points.push_back(text.substr(i, len));
        i += len;
    }
    std::string out;
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        out += *it;
    return out;
}
