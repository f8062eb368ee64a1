/*
 * Checks the two default fonts, and what a text gets when its font file cannot be opened or
 * parsed. The fallback test follows a bad path from the load through the warning in the log to the
 * vertices of a drawn label, so the replacement font has to work at each of those stages.
 */
#include "engine/ui/Font.h"

#include "UiTestScene.h"
#include "engine/ui/Text.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(UiFont, TheDefaultFontsAreDejaVu) {
    EXPECT_EQ(Font::Default()->Face().Name(), "DejaVuSans");
    EXPECT_EQ(Font::DefaultBold()->Face().Name(), "DejaVuSans-Bold");
    EXPECT_TRUE(Font::Default()->Face().HasGlyph(U'\u00e9'));
    EXPECT_GT(Font::Default()->Face().Advance(U'W'), Font::Default()->Face().Advance(U'i'));
}

TEST(UiFont, AFontThatCannotBeReadFallsBackToBuiltInLettersThatStillDraw) {
    std::string notAFont = ::testing::TempDir() + "not_a_font.ttf";
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the font is loaded from it.
    std::ofstream(notAFont) << "hello, I am text";
    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {"/no/such/font.ttf", "Font: cannot open /no/such/font.ttf; texts use the built-in letters instead"},
        {notAFont, "Font: " + notAFont + " is not a TrueType font; texts use the built-in letters instead"},
    };
    for (const Case& c : cases) {
        UiTestScene s;
        std::shared_ptr<Font> font = Font::LoadOrFallback(c.path);
        EXPECT_EQ(s.h.log.AtLevel(LogLevel::Warning), std::vector<std::string>{c.error});
        EXPECT_TRUE(s.h.log.Errors().empty()) << "the game draws on: no error";
        EXPECT_EQ(font->Face().Name(), "built-in");
        Text* t = UiFactory::CreateText(s.canvas, "Label", "Score: 12 \xE2\x82\xAC", 40,
                                        {AnchorPreset::Center, {0, 0}, {600, 80}});
        t->font = font;
        OverlayBatch batch;
        s.ui->FillOverlay(batch, 1080, 1920);
        // Nine of the eleven characters draw: six in "Score:", two digits and the euro sign, which
        // is three bytes but one character. At six vertices a quad that makes 54.
        EXPECT_EQ(batch.vertices.size(), 6u * 9u)
            << "one quad per character but the spaces, the euro sign as a question mark";
        EXPECT_GT(t->GetPreferredSize().x, 100.0f);
    }
}
