/*
 * Keeps the window's fullscreen flag and size between runs as key=value lines in a small text
 * file. Load starts from the defaults and overwrites only what it can parse, so a caller gets
 * usable settings from any file. Save writes the same keys back in the form Load reads.
 * DefaultPath is empty when there is no state folder, and Save then reports failure.
 */
#include "app/WindowSettings.h"

#include "engine/platform/StateFolder.h"

#include <charconv>
#include <fstream>
#include <string>

namespace {
constexpr int LARGEST = 16384;

// The whole text must be a number from 1 to LARGEST: "800" passes, while "800px", " 800", "0" and
// "20000" are refused and leave `out` as it was.
bool ParseSize(const std::string& text, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > LARGEST)
        return false;
    out = value;
    return true;
}
} // namespace

std::filesystem::path WindowSettings::DefaultPath() {
    std::filesystem::path state = StateFolder();
    return state.empty() ? state : state / "window.conf";
}

WindowSettings WindowSettings::Load(const std::filesystem::path& path) {
    WindowSettings settings;
    std::ifstream in(path);
    int width = 0, height = 0;
    for (std::string line; std::getline(in, line);) {
        size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "fullscreen")
            settings.fullscreen = value == "true";
        else if (key == "width")
            ParseSize(value, width);
        else if (key == "height")
            ParseSize(value, height);
    }
    // A size counts only whole.
    if (width > 0 && height > 0)
        settings.width = width, settings.height = height;
    return settings;
}

bool WindowSettings::Save(const std::filesystem::path& path) const {
    if (path.empty())
        return false;
    std::error_code ec;
    // The error code keeps this call from throwing; a folder that could not be made shows up as a
    // failed write below.
    std::filesystem::create_directories(path.parent_path(), ec);
    // Written beside and renamed over, so a crash mid-write leaves the old file whole.
    std::filesystem::path temporary = path.string() + ".new";
    {
        // The inner block closes the file before it is renamed.
        std::ofstream out(temporary);
        out << "fullscreen=" << (fullscreen ? "true" : "false") << "\n";
        if (width > 0 && height > 0)
            out << "width=" << width << "\nheight=" << height << "\n";
        if (!out)
            return false;
    }
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}
