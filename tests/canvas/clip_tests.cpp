#include "canvas/pixel_canvas.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

// Line and Circle under a clip rectangle, and copyArea: what a picture box's composition is
// made of, one changed rectangle at a time.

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

} // namespace

// Random lines and circles of many widths, with ends inside, beyond and on the half pixels,
// drawn under random clips (some reaching past the bitmap, some a single pixel or empty): inside
// the clip every pixel is what the stroke drawn without a clip has there, outside it nothing is
// written.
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
    PixelCanvas clipped(kWidth, kHeight, kWhite);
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
            const int left = edge(-4, kWidth);
            const int top = edge(-4, kHeight);
            const PixelRect clip{left, top, left + edge(0, c % 2 ? 3 : kWidth),
                                 top + edge(0, c % 2 ? 3 : kHeight)};
            clipped.Cls();
            clipped.setClip(clip);
            draw(clipped, s);
            const PixelRect inside = clip.intersected(PixelRect{0, 0, kWidth, kHeight});
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const bool in = x >= inside.left && x < inside.right && y >= inside.top &&
                                    y < inside.bottom;
                    const Rgb expected = in ? whole.pixel(x, y) : kWhite;
                    ASSERT_EQ(clipped.pixel(x, y), expected)
                        << "pixel (" << x << ", " << y << ") of a " << describe(s, clip);
                    compared += in && expected == kBlack;
                }
        }
    }
    EXPECT_GT(compared, 100000) << "the strokes should cross the clips";
}

TEST(Clip, IsCutToTheBitmapAndLeftAsSetBetweenDrawings)
{
    PixelCanvas canvas(20, 10, kWhite);
    EXPECT_EQ(canvas.clip(), (PixelRect{0, 0, 20, 10}));
    canvas.setClip({-5, 3, 8, 40});
    EXPECT_EQ(canvas.clip(), (PixelRect{0, 3, 8, 10}));
    canvas.Line(0, 5, 19, 5, kBlack);
    canvas.Line(0, 1, 19, 1, kBlack);
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(canvas.pixel(x, 5), x < 8 ? kBlack : kWhite) << x;
        EXPECT_EQ(canvas.pixel(x, 1), kWhite) << x;
    }
}

// copyArea takes the source's pixels inside the area, its BackColor where it is blank, and
// leaves every other pixel, and reports what it copied.
TEST(CopyArea, CopiesTheAreaOnlyAndReportsIt)
{
    PixelCanvas drawn(12, 8, kWhite);
    drawn.setDrawWidth(3);
    drawn.Line(0, 4, 11, 4, kBlack);
    const PixelCanvas blank(12, 8, kRed);
    const struct {
        const char* name;
        const PixelCanvas& source;
        PixelRect area;
        PixelRect copied;
    } cases[] = {
        {"a drawn source", drawn, {2, 1, 7, 6}, {2, 1, 7, 6}},
        {"a blank source gives its BackColor", blank, {2, 1, 7, 6}, {2, 1, 7, 6}},
        {"an area reaching past the bitmap", drawn, {-3, 5, 30, 20}, {0, 5, 12, 8}},
        {"an empty area", drawn, {4, 4, 4, 9}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PixelCanvas target(12, 8, 0xFF00FF00);
        std::vector<PixelRect> reported;
        target.setChangeListener([&reported](const PixelRect& r) { reported.push_back(r); });
        target.copyArea(c.source, c.area);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool in = x >= c.copied.left && x < c.copied.right && y >= c.copied.top &&
                                y < c.copied.bottom;
                ASSERT_EQ(target.pixel(x, y), in ? c.source.pixel(x, y) : 0xFF00FF00)
                    << x << ", " << y;
            }
        EXPECT_EQ(reported,
                  c.copied.isEmpty() ? std::vector<PixelRect>{} : std::vector<PixelRect>{c.copied});
        EXPECT_TRUE(blank.blank()) << "reading a blank source makes no buffer";
    }
}
