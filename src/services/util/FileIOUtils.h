#pragma once

#include <string>
#include <string_view>

// Whole text files; failures give an empty text (or false) and one error line.
class FileIOUtils {
public:
    static std::string ReadTextFile(const std::string& path);
    static bool WriteTextFile(const std::string& path, std::string_view text);
};
