/*
 * Runs the program in a DisplaySession and judges it from outside, by the pixels it shows and
 * whether it exits. Each test starts its own session and waits for a grey pixel in gamen before it
 * clicks, so input follows the first drawing.
 */
#include "tests/display/display_session.h"

#include <gtest/gtest.h>

// Client-area pixels: gamen's top left is at (8, 48).
namespace {

constexpr int gamenLeft = 8;
constexpr int gamenTop = 48;

const QColor windowGreen = rgb(0xC0, 0xFF, 0xC0);
const QColor grey = rgb(192, 192, 192);
const QColor white = rgb(255, 255, 255);
const QColor black = rgb(0, 0, 0);

// Takes gamen's own coordinates: (450, 400) reads the screenshot at (458, 448).
QColor gamenPixel(const QImage& shot, int x, int y)
{
    return shot.pixelColor(gamenLeft + x, gamenTop + y);
}

} // namespace

TEST(RealDisplay, OpensOnTheShadedFiguresAndTheOuterPlusChangesThem)
{
    DisplaySession session;
    ASSERT_TRUE(session.started()) << "the window did not appear";
    ASSERT_TRUE(session.waitForPixel(gamenLeft + 533, gamenTop + 86, grey))
        << "the region seed pixel is never shaded";

    const QImage shot = session.screenshot();
    ASSERT_EQ(shot.size(), QSize(1024, 687));
    // gamen is 846 pixels wide, so it ends before x = 854 and this point shows the form beside it.
    EXPECT_EQ(shot.pixelColor(858, 60), windowGreen) << "window background";
    EXPECT_EQ(gamenPixel(shot, 450, 400), black) << "the quadrilateral's bottom edge";
    EXPECT_EQ(gamenPixel(shot, 425, 280), white) << "inside the triangle";
    EXPECT_EQ(gamenPixel(shot, 100, 100), white) << "outside the quadrilateral";
    // Above the quadrilateral's top-left edge, inside the pentagon that comes next.
    EXPECT_EQ(gamenPixel(shot, 260, 150), white);

    // The pixel awaited next was white in the screenshot above, so grey there shows the click's
    // effect.
    session.click(996, 140); // the outer figure's ＋
    EXPECT_TRUE(session.waitForPixel(gamenLeft + 260, gamenTop + 150, grey))
        << "the pentagon's region is not shaded after the click";
    EXPECT_FALSE(session.errors().contains("qt.qpa.fonts")) << session.errors().toStdString();
}

TEST(RealDisplay, QuitEndsTheProgram)
{
    DisplaySession session;
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.waitForPixel(gamenLeft + 533, gamenTop + 86, grey));
    // Clicks take client-area coordinates, without gamen's offset.
    session.click(980, 488); // 終了
    EXPECT_TRUE(session.waitForExit());
}
