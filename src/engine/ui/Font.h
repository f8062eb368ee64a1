#pragma once

#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphAtlas.h"

#include <functional>
#include <memory>
#include <string>

// A typeface and its glyph atlas. The default fonts are DejaVu Sans (regular and bold), found
// through fontconfig unless a path is set; when no font file can be read the built-in letters are
// used and an error says so, so that texts always show. The default fonts are read when a text
// first needs their letters, so a run that shows no text (a headless match) never reads them.
class Font {
public:
    explicit Font(std::unique_ptr<FontFace> face);
    // Read by `load` when first needed.
    explicit Font(std::function<std::unique_ptr<FontFace>()> load);

    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> DefaultBold();
    // Use these files instead of asking fontconfig; takes effect for fonts not yet loaded.
    static void SetDefaultPaths(std::string regular, std::string bold = "");
    // A font file, or the built-in letters (with an error line) when it cannot be read.
    static std::shared_ptr<Font> LoadOrFallback(const std::string& path);
    // The file fontconfig picks for a pattern such as "DejaVu Sans:style=Bold" ("" when none).
    static std::string FindSystemFont(const std::string& pattern);

    const FontFace& Face() const;
    GlyphAtlas& Atlas() { return atlas; }

    // Glyph sizes come from a short ladder so that animated scales do not fill the atlas.
    static int RasterSize(float pixels);

private:
    mutable std::unique_ptr<FontFace> face;
    std::function<std::unique_ptr<FontFace>()> load;
    GlyphAtlas atlas;
};
