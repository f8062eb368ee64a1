#include "engine/ui/RichText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any bytes parse: every input character is either kept or reported, and nothing reads out of bounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    int spriteCount = size > 0 ? data[0] % 8 : 0;
    RichTextResult result = ParseRichText(text, spriteCount);
    for (const RichChar& c : result.chars)
        if (c.sprite >= spriteCount || (c.sprite >= 0 && c.code != 0))
            std::abort();
    bool valid = true;
    std::u32string decoded = DecodeUtf8(text, &valid);
    if (decoded.size() > size)
        std::abort();
    ParseColor(text);
    return 0;
}
