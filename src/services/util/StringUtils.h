#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small text helpers of the framework.
class StringUtils {
public:
    // Empty, or nothing but blanks.
    static bool CheckNullOrEmpty(std::string_view text);
    // The pieces between separators, empty pieces kept.
    static std::vector<std::string> SplitString(std::string_view text, char separator);
    // Without line breaks.
    static std::string RemoveEnter(std::string_view text);
    // The characters (code points) in reverse order.
    static std::string Reverse(std::string_view text);
};
