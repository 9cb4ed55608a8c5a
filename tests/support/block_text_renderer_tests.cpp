/*
 * Draws texts with the block renderer on white canvases and checks the ink, then checks its
 * measures against each other. Each picture comes from printed, which also checks that no pixel
 * changed outside the box that draw reported, so a test comparing two pictures gets that check as
 * well.
 */
#include "tests/support/block_text_renderer.h"
#include "tests/support/canvas_probes.h"

#include "canvas/pixel_canvas.h"

#include <gtest/gtest.h>

#include <string>

// The stand-in font must ink what it prints, inside the box it reports, and tell texts apart:
// the core's tests that compare two printed tables would pass on blank ones otherwise.

namespace {

const Rgb kWhite = QBColor(15);
const Rgb kBlack = QBColor(0);

PixelCanvas printed(const std::string& text, const FontSpec& font)
{
    static const BlockTextRenderer renderer;
    PixelCanvas canvas(200, 60, kWhite);
    const PrintedText result =
        renderer.draw({canvas.bits(), canvas.width(), canvas.height()}, 10, 5, text, font, kBlack);
    // The reported box may be larger than the ink, since it takes in margins and blanks.
    EXPECT_TRUE(contains(result.changed, differingBox(std::vector<Rgb>(200 * 60, kWhite), canvas)))
        << text;
    return canvas;
}

} // namespace

// '1' (0x31) and '2' (0x32) differ in bit 1, which shows on row 1 of the glyph, so swapped digits
// change the picture.
TEST(BlockText, InksEachCharacterInsideItsReportedBoxAndTellsTextsApart)
{
    const FontSpec font{{}, 20};
    const struct {
        const char* name;
        std::string a, b;
    } cases[] = {
        {"digits", " 1260", " 2160"},
        {"a sign place", " 5", "-5"},
        {"Japanese", "四角形", "三角形"},
    };
    for (const auto& c : cases) {
        const PixelCanvas a = printed(c.a, font);
        EXPECT_FALSE(pixelsIn(a, kBlack).empty()) << c.name;
        EXPECT_NE(pixelsOf(a), pixelsOf(printed(c.b, font))) << c.name;
    }
    EXPECT_TRUE(pixelsIn(printed("   ", font), kBlack).empty()) << "blanks draw nothing";
}

TEST(BlockText, MeasuresFollowTheTextAndTheFont)
{
    const BlockTextRenderer text;
    const FontSpec font{{}, 20};
    // Nine bytes against three, yet three cells each: 33 pixels.
    EXPECT_EQ(text.textWidth(font, "四角形"), text.textWidth(font, "abc")) << "per character";
    EXPECT_EQ(text.textWidth(font, " 2700"), 5 * text.textWidth(font, "7"));
    EXPECT_GT(text.textWidth(FontSpec{{}, 27}, "12"), text.textWidth(font, "12"));
    // At stretch 50 a cell is 5.5 rounded to 6, so 12 pixels against 22.
    EXPECT_LT(text.textWidth(FontSpec{{}, 20, false, 50}, "12"), text.textWidth(font, "12"));
    EXPECT_GT(text.textWidth(FontSpec{{}, 20, true}, "12"), text.textWidth(font, "12"));
    EXPECT_EQ(text.captionSize(font, "abc").width, text.textWidth(font, "abc"));
    EXPECT_EQ(text.captionSize(font, "abc").height, int(text.lineHeight(font)));
    EXPECT_GT(text.lineHeight(FontSpec{{}, 27}), text.lineHeight(font));
}
