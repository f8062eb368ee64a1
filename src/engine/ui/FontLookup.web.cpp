#include "engine/ui/Font.h"

// The page has no system fonts: the faces it needs are shipped with it, at the paths the desktop's
// fallback names, so every lookup falls through to those.
std::string Font::FindSystemFont(const std::string&) {
    return "";
}
