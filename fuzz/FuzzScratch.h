#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// A folder of the fuzzing process's own under the temporary folder, emptied for every input, for the
// targets that read what a file holds.
inline const std::filesystem::path& FuzzScratch() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("sinkhole-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

inline void EmptyFuzzScratch() {
    std::error_code e;
    for (const auto& entry : std::filesystem::directory_iterator(FuzzScratch(), e))
        std::filesystem::remove_all(entry.path(), e);
}
