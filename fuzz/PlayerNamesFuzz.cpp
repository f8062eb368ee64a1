#include "world/opponents/ScriptablePlayerNameData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Any text either gives names that are all short, printable and non-empty, or is refused with a reason.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScriptablePlayerNameData names;
    std::string error;
    if (!ScriptablePlayerNameData::Parse(std::string_view(reinterpret_cast<const char*>(data), size), names, error)) {
        if (error.empty() || !names.names.empty())
            std::abort();
        return 0;
    }
    if (names.names.empty())
        std::abort();
    for (const std::string& name : names.names) {
        // Bytes, not characters: four bytes a character at most.
        if (name.empty() || name.size() > 4 * ScriptablePlayerNameData::MAX_NAME_LENGTH)
            std::abort();
        for (unsigned char c : name)
            if (c < 0x20 || c == 0x7F)
                std::abort();
    }
    return 0;
}
