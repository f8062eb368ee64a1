#pragma once

// The seasonal themes. The saved `DataManager::ThemeID()` flag is a yes/no switch, not one of these.
enum class ThemeID {
    Normal = 0,
    NewYear = 1,
    LunarNewYear = 2,
    Valentine = 3,
    EasterEgg = 4,
    Halloween = 5,
    Christmas = 6,
};
