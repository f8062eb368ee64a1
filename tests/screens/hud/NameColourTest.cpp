// Every hole's name reads where it is written: in the live board on its dark plate, in the final
// board on the dark result card and over the town by a rival's arrow. A navy or purple hole keeps its
// hue there, lifted until it is bright enough to read.
#include "HudFixture.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteSheet.h"
#include "world/cameras/CustomIndicator.h"
#include "world/cameras/CustomOffscreenIndicator.h"
#include "world/opponents/OpponentIndicator.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

// The colour of the first tagged character: the name's.
std::optional<Vector4> NameColour(const std::string& text) {
    for (const RichChar& c : ParseRichText(text, SpriteSheet::Default().Count()).chars)
        if (c.color)
            return c.color;
    return std::nullopt;
}

int Strongest(Vector4 c) {
    return c.x >= c.y && c.x >= c.z ? 0 : c.y >= c.z ? 1 : 2;
}

// Bright enough for a dark plate, and still the hole's own hue.
void ExpectReadable(Vector4 written, Vector4 hole, const std::string& where) {
    EXPECT_GE(Colors::RelativeLuminance(written), OpponentIndicator::NAME_MIN_LUMINANCE - 0.01f) << where;
    EXPECT_EQ(Strongest(written), Strongest(hole)) << where << ": the hue is kept";
}

Vector4 HoleColour(GameManager* gm, int index) {
    return *ParseColor(fmt::format("#{}", gm->GetHoleColor(index)));
}

} // namespace

TEST(HoleNames, EveryColourReadsOnTheBoardsAndTheResultCard) {
    BoardFixture m;
    m.BuildBoard({90, 80, 70, 60, 50, 40, 30, 20, 10});
    m.canvas->UpdateScore();
    m.canvas->UpdateFinalScore();
    int names = 0;
    for (const auto& rows : {m.canvas->leaderboard.holeRanks, m.canvas->leaderboard.holeNamesFinal})
        for (size_t i = 0; i < rows.size(); i++) {
            const std::string& text = rows[i]->text;
            std::optional<Vector4> written = NameColour(text);
            ASSERT_TRUE(written.has_value()) << text;
            // Scores fall with the index, so row i holds hole i.
            ExpectReadable(*written, HoleColour(m.gm, static_cast<int>(i)), text);
            names++;
        }
    EXPECT_EQ(names, LIVE_LEADERBOARD_ROWS + 9);
}

TEST(HoleNames, ARivalsArrowWritesItsNameReadablyAndKeepsItsColour) {
    BoardFixture m;
    m.BuildBoard({0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int i = 1; i < 9; i++) {
        auto* rival = static_cast<HoleOpponentController*>(m.holes[static_cast<size_t>(i)]);
        CustomOffscreenIndicator* arrow = OpponentIndicator::Create(*rival, m.canvas->GetTransform());
        Vector4 colour = HoleColour(m.gm, i);
        OpponentIndicator::Paint(*arrow, colour, rival->playerName);
        CustomIndicator* widget = arrow->indicator.Get();
        EXPECT_EQ(widget->arrow->color, colour) << "the arrow in the hole's own colour";
        ExpectReadable(widget->text->color, colour, rival->playerName);
    }
}
