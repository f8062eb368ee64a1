#pragma once

#include <filesystem>

// What the player last did to the window (fullscreen with F11, a new size by dragging), kept in the
// state folder so the next start opens the same way. Vertical sync is the configuration's.
struct WindowSettings {
    bool fullscreen = false;
    int width = 0; // points; 0 = not known, the window fits the display
    int height = 0;

    // `StateFolder()/window.conf`.
    static std::filesystem::path DefaultPath();
    // A missing or unreadable file gives the defaults; a bad line is left out.
    static WindowSettings Load(const std::filesystem::path& path);
    // False when the file cannot be written (the next start then fits the display again).
    bool Save(const std::filesystem::path& path) const;
};
