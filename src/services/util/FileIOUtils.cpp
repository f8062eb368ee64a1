/*
 * Reads and writes whole files in binary mode, so line ends pass through unchanged.
 */
#include "services/util/FileIOUtils.h"

#include "engine/core/Debug.h"

#include <fstream>
#include <iterator>

std::string FileIOUtils::ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Cannot read " + path);
        // An empty file gives the same result; only the logged error tells them apart.
        return "";
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool FileIOUtils::WriteTextFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushed before the check, so an error in writing out the buffer is noticed too.
    out.flush();
    if (!out) {
        Debug::LogError("Cannot write " + path);
        return false;
    }
    return true;
}
