#include "canvas/pixel_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// The pen's strokes under a clip rectangle, drawn into a window of a bitmap's pixels, and
// copyArea into such a window: what a picture box's composition is made of, one band of a
// changed rectangle at a time.

namespace {

constexpr Rgb kWhite = 0xFFFFFFFF;
constexpr Rgb kBlack = 0xFF000000;
constexpr Rgb kRed = 0xFFFF0000;

struct Stroke {
    bool circle;
    int width;
    float x1, y1, x2, y2; // a circle's centre and radius are x1, y1 and x2
};

std::string describe(const Stroke& s, const PixelRect& clip)
{
    std::ostringstream out;
    out << (s.circle ? "circle" : "line") << " of width " << s.width << " (" << s.x1 << ", " << s.y1
        << ", " << s.x2 << ", " << s.y2 << ") under the clip {" << clip.left << ", " << clip.top
        << ", " << clip.right << ", " << clip.bottom << "}";
    return out.str();
}

void draw(PixelCanvas& canvas, const Stroke& s)
{
    canvas.setDrawWidth(s.width);
    if (s.circle)
        canvas.Circle(s.x1, s.y1, s.x2, kBlack);
    else
        canvas.Line(s.x1, s.y1, s.x2, s.y2, kBlack);
}

void draw(Pen& pen, const Stroke& s, const PixelRect& clip, const PixelWindow& window)
{
    pen.setWidth(s.width);
    pen.draw(s.circle ? pen.circle(s.x1, s.y1, s.x2, clip) : pen.line(s.x1, s.y1, s.x2, s.y2, clip),
             window, kBlack);
}

} // namespace

// Random lines and circles of many widths, with ends inside, beyond and on the half pixels,
// drawn under random clips (some a single pixel or empty) into random windows around them, the
// window's top and left odd or even: inside the clip every pixel is what the canvas's Line and
// Circle draw there on the whole bitmap, and the rest of the window is not written.
TEST(Clip, LinesAndCirclesDrawInsideAnyClipWhatTheyDrawWithout)
{
    constexpr int kWidth = 64;
    constexpr int kHeight = 48;
    std::mt19937 random(20240611);
    const int widths[] = {1, 2, 3, 4, 5, 6, 9, 12, 25};
    std::uniform_int_distribution<int> pickWidth(0, int(std::size(widths)) - 1);
    // Whole pixels and half pixels, so that both roundings of a tie come up.
    const auto coordinate = [&random](int lo, int hi) {
        return float(std::uniform_int_distribution<int>(2 * lo, 2 * hi)(random)) / 2;
    };
    const auto edge = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };

    PixelCanvas whole(kWidth, kHeight, kWhite);
    Pen pen;
    std::vector<Rgb> bits;
    int compared = 0;
    for (int n = 0; n < 3000; ++n) {
        const bool circle = n % 4 == 3;
        const Stroke s{circle,
                       widths[pickWidth(random)],
                       coordinate(-40, kWidth + 40),
                       coordinate(-40, kHeight + 40),
                       circle ? coordinate(0, 60) : coordinate(-40, kWidth + 40),
                       coordinate(-40, kHeight + 40)};
        whole.Cls();
        draw(whole, s);
        for (int c = 0; c < 8; ++c) {
            const int left = edge(0, kWidth);
            const int top = edge(0, kHeight);
            const PixelRect clip{left, top, std::min(left + edge(0, c % 2 ? 3 : kWidth), kWidth),
                                 std::min(top + edge(0, c % 2 ? 3 : kHeight), kHeight)};
            const PixelRect area{clip.left - edge(0, 3), clip.top - edge(0, 3),
                                 clip.right + edge(0, 3), clip.bottom + edge(0, 3)};
            bits.assign(std::size_t(area.width()) * std::size_t(area.height()), kWhite);
            draw(pen, s, clip, PixelWindow{bits.data(), area});
            for (int y = area.top; y < area.bottom; ++y)
                for (int x = area.left; x < area.right; ++x) {
                    const bool in =
                        x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                    const Rgb expected = in ? whole.pixel(x, y) : kWhite;
                    ASSERT_EQ(bits[std::size_t(y - area.top) * std::size_t(area.width()) +
                                   std::size_t(x - area.left)],
                              expected)
                        << "pixel (" << x << ", " << y << ") of a " << describe(s, clip)
                        << " in the window {" << area.left << ", " << area.top << ", " << area.right
                        << ", " << area.bottom << "}";
                    compared += in && expected == kBlack;
                }
        }
    }
    EXPECT_GT(compared, 100000) << "the strokes should cross the clips";
}

// copyArea takes the source's pixels inside the area and the window, its BackColor where it is
// blank, and leaves every other pixel of the window.
TEST(CopyArea, CopiesTheAreaOnly)
{
    PixelCanvas drawn(12, 8, kWhite);
    drawn.setDrawWidth(3);
    drawn.Line(0, 4, 11, 4, kBlack);
    const PixelCanvas blank(12, 8, kRed);
    const struct {
        const char* name;
        const PixelCanvas& source;
        PixelRect area;
        PixelRect window;
        PixelRect copied;
    } cases[] = {
        {"a drawn source", drawn, {2, 1, 7, 6}, {0, 0, 12, 8}, {2, 1, 7, 6}},
        {"a blank source gives its BackColor", blank, {2, 1, 7, 6}, {0, 0, 12, 8}, {2, 1, 7, 6}},
        {"an area reaching past the bitmap", drawn, {-3, 5, 30, 20}, {0, 0, 12, 8}, {0, 5, 12, 8}},
        {"an empty area", drawn, {4, 4, 4, 9}, {0, 0, 12, 8}, {}},
        {"a window of some rows", drawn, {2, 1, 7, 6}, {1, 3, 9, 5}, {2, 3, 7, 5}},
        {"a window reaching past the bitmap", drawn, {0, 0, 12, 8}, {9, -2, 15, 5}, {9, 0, 12, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Rgb> bits(std::size_t(c.window.width()) * std::size_t(c.window.height()),
                              0xFF00FF00);
        c.source.copyArea(c.area, PixelWindow{bits.data(), c.window});
        for (int y = c.window.top; y < c.window.bottom; ++y)
            for (int x = c.window.left; x < c.window.right; ++x) {
                const bool in = x >= c.copied.left && x < c.copied.right && y >= c.copied.top &&
                                y < c.copied.bottom;
                ASSERT_EQ(bits[std::size_t(y - c.window.top) * std::size_t(c.window.width()) +
                               std::size_t(x - c.window.left)],
                          in ? c.source.pixel(x, y) : 0xFF00FF00)
                    << x << ", " << y;
            }
        EXPECT_TRUE(blank.blank()) << "reading a blank source makes no buffer";
    }
}
