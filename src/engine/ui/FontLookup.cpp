/*
 * Matches a pattern against a freshly loaded fontconfig configuration and returns the file's path,
 * or an empty string when a step fails.
 */
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>

// The desktop asks fontconfig which file holds a face.
std::string Font::FindSystemFont(const std::string& pattern) {
    std::string path;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return path;
    if (FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))) {
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pat, &result)) {
            FcChar8* file = nullptr;
            // The file string belongs to the match, so it is copied into the path before the match
            // is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                path = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    FcConfigDestroy(config);
    return path;
}
