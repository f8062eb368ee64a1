/*
 * Builds fonts whose face is either given at once or loaded by a stored function on the first call
 * to Face. The two shared defaults take the second way: a configured path comes first, then the
 * system lookup, then a fixed file name. A load that fails in LoadFace still yields a face, made
 * of the built-in letters.
 */
#include "engine/ui/Font.h"

#include "engine/core/Debug.h"
#include "engine/ui/BuiltinFace.h"
#include "engine/ui/TrueTypeFace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace {
std::string regularPath, boldPath;

std::unique_ptr<FontFace> LoadFace(const std::string& path) {
    std::string error;
    if (auto face = TrueTypeFace::Load(path, error))
        return face;
    Debug::LogWarning(fmt::format("Font: {}; texts use the built-in letters instead", error));
    return std::make_unique<BuiltinFace>();
}

// The path is looked up when the letters are first needed, with the paths set by then.
std::shared_ptr<Font> LoadDefault(const std::string* configured, const char* pattern, const char* fallbackFile) {
    // Captures the pointer, not the string it points to, so that string must outlive the font;
    // both callers pass static storage.
    return std::make_shared<Font>([configured, pattern, fallbackFile]() -> std::unique_ptr<FontFace> {
        std::string path = *configured;
        if (path.empty())
            path = Font::FindSystemFont(pattern);
        if (path.empty())
            path = fallbackFile;
        return LoadFace(path);
    });
}
} // namespace

Font::Font(std::unique_ptr<FontFace> f) : face(std::move(f)) {}

Font::Font(std::function<std::unique_ptr<FontFace>()> l) : load(std::move(l)) {}

const FontFace& Font::Face() const {
    // A font with neither a face nor a loader gets the built-in letters; the result is kept for
    // later calls.
    if (!face)
        face = load ? load() : std::make_unique<BuiltinFace>();
    return *face;
}

void Font::SetDefaultPaths(std::string regular, std::string bold) {
    regularPath = std::move(regular);
    boldPath = std::move(bold);
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = [] {
        static std::string chosen;
        const char* env = std::getenv("SINKHOLE_FONT");
        chosen = regularPath.empty() && env ? env : regularPath;
        return LoadDefault(&chosen, "DejaVu Sans:style=Book", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }();
    return font;
}

std::shared_ptr<Font> Font::DefaultBold() {
    static std::shared_ptr<Font> font =
        LoadDefault(&boldPath, "DejaVu Sans:style=Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    return font;
}

std::shared_ptr<Font> Font::LoadOrFallback(const std::string& path) {
    return std::make_shared<Font>(LoadFace(path));
}

int Font::RasterSize(float pixels) {
    int p = static_cast<int>(std::ceil(std::clamp(pixels, 6.0f, 200.0f)));
    if (p <= 16)
        return p;
    // Rounds up to a multiple of 4 as far as 48 and of 8 above it: 17 becomes 20, 49 becomes 56.
    if (p <= 48)
        return (p + 3) / 4 * 4;
    return (p + 7) / 8 * 8;
}
