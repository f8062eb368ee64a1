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

std::shared_ptr<Font> LoadDefault(const std::string& configured, const char* pattern, const char* fallbackFile) {
    std::string path = configured;
    if (path.empty())
        path = Font::FindSystemFont(pattern);
    if (path.empty())
        path = fallbackFile;
    return Font::LoadOrFallback(path);
}
} // namespace

Font::Font(std::unique_ptr<FontFace> f) : face(std::move(f)) {}

void Font::SetDefaultPaths(std::string regular, std::string bold) {
    regularPath = std::move(regular);
    boldPath = std::move(bold);
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = [] {
        const char* env = std::getenv("SINKHOLE_FONT");
        return LoadDefault(regularPath.empty() && env ? env : regularPath, "DejaVu Sans:style=Book",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }();
    return font;
}

std::shared_ptr<Font> Font::DefaultBold() {
    static std::shared_ptr<Font> font =
        LoadDefault(boldPath, "DejaVu Sans:style=Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    return font;
}

std::shared_ptr<Font> Font::LoadOrFallback(const std::string& path) {
    std::string error;
    if (auto face = TrueTypeFace::Load(path, error))
        return std::make_shared<Font>(std::move(face));
    Debug::LogError(fmt::format("Font: {}; texts use the built-in letters instead", error));
    return std::make_shared<Font>(std::make_unique<BuiltinFace>());
}

int Font::RasterSize(float pixels) {
    int p = static_cast<int>(std::ceil(std::clamp(pixels, 6.0f, 200.0f)));
    if (p <= 16)
        return p;
    if (p <= 48)
        return (p + 3) / 4 * 4;
    return (p + 7) / 8 * 8;
}
