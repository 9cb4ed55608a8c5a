#include "canvas/pixel_canvas.h"
#include "tests/support/canvas_grid.h"
#include "tests/support/canvas_probes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Grid = std::vector<std::string>;

const Rgb kBlack = QBColor(0);
const Rgb kGrey = QBColor(7);
const Rgb kBlue = QBColor(9);
const Rgb kRed = QBColor(12);
const Rgb kWhite = QBColor(15);

// Grid letters (tests/support/canvas_grid.h): '#' black (the border), '.' white (empty), 'g'
// grey (the fill), 'r' red.
Rgb colourOf(char c)
{
    switch (c) {
    case '#':
        return kBlack;
    case 'g':
        return kGrey;
    case 'r':
        return kRed;
    default:
        return kWhite;
    }
}

PixelCanvas canvasFrom(const Grid& grid)
{
    PixelCanvas canvas(int(grid.front().size()), int(grid.size()), kWhite);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.bits()[y * canvas.width() + x] = colourOf(grid[std::size_t(y)][std::size_t(x)]);
    return canvas;
}

// Both grids side by side, the rows that differ marked.
testing::AssertionResult looksLike(const PixelCanvas& canvas, const Grid& expected)
{
    const Grid actual = gridOf(canvas);
    if (actual == expected)
        return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure();
    failure << "\nactual, then expected:\n";
    for (std::size_t y = 0; y < std::max(actual.size(), expected.size()); ++y) {
        const std::string a = y < actual.size() ? actual[y] : "";
        const std::string e = y < expected.size() ? expected[y] : "";
        failure << a << "   " << e << (a != e ? "   <" : "") << '\n';
    }
    return failure;
}

bool grey(PixelCanvas& canvas, int x, int y, Rgb border = kBlack)
{
    canvas.setFillStyle(FillStyle::Solid);
    canvas.setFillColor(kGrey);
    return FloodFill(canvas.hDC(), x, y, border);
}

std::string testName(const std::string& text)
{
    std::string name;
    for (char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Raster cases: a tiny canvas before, what is drawn on it, and the canvas after.

struct RasterCase {
    std::string name;
    Grid before;
    std::function<void(PixelCanvas&)> draw;
    Grid after;
};

void PrintTo(const RasterCase& c, std::ostream* out)
{
    *out << c.name;
}

class Raster : public testing::TestWithParam<RasterCase> {};

TEST_P(Raster, DrawsTheExpectedPixels)
{
    PixelCanvas canvas = canvasFrom(GetParam().before);
    GetParam().draw(canvas);
    EXPECT_TRUE(looksLike(canvas, GetParam().after));
}

const RasterCase kLineCases[] = {
    {"width 1 line is a gap free chain with both ends",
     {".......", //
      ".......", //
      "......."},
     [](PixelCanvas& c) { c.Line(0, 0, 6, 2, kBlack); },
     {"##.....", //
      "..###..", //
      ".....##"}},
    {"steep width 1 line has one pixel per row",
     {".....", ".....", ".....", ".....", ".....", ".....", "....."},
     [](PixelCanvas& c) { c.Line(1, 0, 3, 6, kBlack); },
     {".#...", ".#...", "..#..", "..#..", "..#..", "...#.", "...#."}},
    {"end points round to nearest with ties to even",
     {".....", //
      ".....", //
      "....."},
     [](PixelCanvas& c) {
         c.Line(0.5f, 0, 2.5f, 0, kBlack);  // 0 .. 2
         c.Line(1.5f, 1, 3.5f, 1, kBlack);  // 2 .. 4
         c.Line(-0.5f, 2, 0.5f, 2, kBlack); // 0 .. 0
     },
     {"###..", //
      "..###", //
      "#...."}},
    {"width 3 dot is a 3x3 block",
     {".....", ".....", ".....", ".....", "....."},
     [](PixelCanvas& c) {
         c.setDrawWidth(3);
         c.Line(2, 2, 2, 2, kBlack);
     },
     {".....", ".###.", ".###.", ".###.", "....."}},
    {"width 6 dot is 6 across, round and centred on its pixel's top left corner",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........",
      ".........", "........."},
     [](PixelCanvas& c) {
         c.setDrawWidth(6);
         c.Line(4, 4, 4, 4, kBlack);
     },
     {".........", //
      "..####...", //
      ".######..", //
      ".######..", //
      ".######..", // row 4: the dot's pixel is column 4
      ".######..", //
      "..####...", //
      ".........", //
      "........."}},
    {"width 3 segments of a stroke join without a notch",
     {"..........", "..........", "..........", "..........", "..........", ".........."},
     [](PixelCanvas& c) {
         c.setDrawWidth(3);
         c.Line(1, 1, 4, 1, kBlack);
         c.Line(4, 1, 4, 4, kBlack);
         c.Line(4, 4, 8, 4, kBlack);
     },
     {"######....", "######....", "######....", "...#######", "...#######", "...#######"}},
    {"width 6 segments of a stroke join round, 6 across both ways",
     {".............", ".............", ".............", ".............", ".............",
      ".............", ".............", ".............", ".............", ".............",
      ".............", "............."},
     [](PixelCanvas& c) {
         c.setDrawWidth(6);
         c.Line(3, 3, 8, 3, kBlack);
         c.Line(8, 3, 8, 8, kBlack);
     },
     {".#########...", //
      "###########..", //
      "###########..", //
      "###########..", // row 3: the first segment's pixels 3 to 8
      "###########..", //
      ".##########..", //
      ".....######..", //
      ".....######..", //
      ".....######..", // row 8: the second segment's last pixel, column 8
      ".....######..", //
      "......####...", //
      "............."}},
};

const RasterCase kCircleCases[] = {
    {"width 1 circle is the midpoint circle",
     {"...........", "...........", "...........", "...........", "...........", "...........",
      "...........", "...........", "...........", "...........", "..........."},
     [](PixelCanvas& c) { c.Circle(5, 5, 4, kBlack); },
     {"...........", //
      "....###....", //
      "..##...##..", //
      "..#.....#..", //
      ".#.......#.", //
      ".#.......#.", //
      ".#.......#.", //
      "..#.....#..", //
      "..##...##..", //
      "....###....", //
      "..........."}},
};

const RasterCase kFillCases[] = {
    {"fill stops at a diagonal line",
     {".......", ".......", ".......", ".......", ".......", ".......", "......."},
     [](PixelCanvas& c) {
         c.Line(0, 6, 6, 0, kBlack);
         grey(c, 0, 0);
     },
     {"gggggg#", //
      "ggggg#.", //
      "gggg#..", //
      "ggg#...", //
      "gg#....", //
      "g#.....", //
      "#......"}},
    {"fill stops at a circle",
     {"...........", "...........", "...........", "...........", "...........", "...........",
      "...........", "...........", "...........", "...........", "..........."},
     [](PixelCanvas& c) {
         c.Circle(5, 5, 4, kBlack);
         grey(c, 5, 5);
     },
     {"...........", //
      "....###....", //
      "..##ggg##..", //
      "..#ggggg#..", //
      ".#ggggggg#.", //
      ".#ggggggg#.", //
      ".#ggggggg#.", //
      "..#ggggg#..", //
      "..##ggg##..", //
      "....###....", //
      "..........."}},
    {"fill goes on through pixels already in the fill colour",
     {"#######", //
      "#..g..#", //
      "#..g..#", //
      "#..g..#", //
      "#######"},
     [](PixelCanvas& c) { grey(c, 1, 1); },
     {"#######", //
      "#ggggg#", //
      "#ggggg#", //
      "#ggggg#", //
      "#######"}},
    {"fill reaches every pocket of a winding region",
     {"#########", //
      "#.#...#.#", //
      "#.#.#.#.#", //
      "#...#...#", //
      "#########"},
     [](PixelCanvas& c) { grey(c, 1, 1); },
     {"#########", //
      "#g#ggg#g#", //
      "#g#g#g#g#", //
      "#ggg#ggg#", //
      "#########"}},
    {"only the border colour stops the fill",
     {"rrrrrrr", //
      "r.#.#.r", //
      "r#.#..r", //
      "rrrrrrr"},
     [](PixelCanvas& c) { grey(c, 1, 1, kRed); },
     {"rrrrrrr", //
      "rgggggr", //
      "rgggggr", //
      "rrrrrrr"}},
    {"region on the right edge does not wrap into the next row",
     {"..#...", //
      "..#...", //
      "..#..."},
     [](PixelCanvas& c) { grey(c, 4, 1); },
     {"..#ggg", //
      "..#ggg", //
      "..#ggg"}},
    {"region on the left edge does not wrap into the row above",
     {"...#..", //
      "...#..", //
      "...#.."},
     [](PixelCanvas& c) { grey(c, 0, 1); },
     {"ggg#..", //
      "ggg#..", //
      "ggg#.."}},
};

INSTANTIATE_TEST_SUITE_P(Line, Raster, testing::ValuesIn(kLineCases),
                         [](const auto& info) { return testName(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Circle, Raster, testing::ValuesIn(kCircleCases),
                         [](const auto& info) { return testName(info.param.name); });
INSTANTIATE_TEST_SUITE_P(FloodFill, Raster, testing::ValuesIn(kFillCases),
                         [](const auto& info) { return testName(info.param.name); });

// Segments with the awkward cases of rounding: exact halves in the error term, half-pixel end
// points, steep and flat, single points and every direction.
struct Segment {
    const char* name;
    float x1, y1, x2, y2;
};

const Segment kSegments[] = {
    {"flat", 2, 10, 37, 10},
    {"vertical", 20, 1, 20, 28},
    {"single point", 9, 9, 9, 9},
    {"slope one half, ties in every other column", 3, 4, 33, 19},
    {"slope minus two", 30, 2, 18, 26},
    {"forty five degrees", 5, 25, 28, 2},
    {"half pixel ends", 4.5f, 7.5f, 31.5f, 20.5f},
    {"fractional ends", 0.3f, 28.7f, 38.6f, 0.2f},
    {"short steep", 12, 12, 13, 15},
};

constexpr int kSegmentCanvasWidth = 40;
constexpr int kSegmentCanvasHeight = 30;

TEST(Line, WidthOneDrawsTheNearestPixelOfEachColumnOrRow)
{
    for (const Segment& s : kSegments) {
        SCOPED_TRACE(s.name);
        PixelCanvas canvas(kSegmentCanvasWidth, kSegmentCanvasHeight, kWhite);
        canvas.Line(s.x1, s.y1, s.x2, s.y2, kBlack);
        const double x1 = std::nearbyint(s.x1);
        const double y1 = std::nearbyint(s.y1);
        const double x2 = std::nearbyint(s.x2);
        const double y2 = std::nearbyint(s.y2);
        EXPECT_EQ(canvas.pixel(int(x1), int(y1)), kBlack);
        EXPECT_EQ(canvas.pixel(int(x2), int(y2)), kBlack);

        // One pixel per step along the longer axis, each at most half a pixel off the line.
        const bool flat = std::abs(x2 - x1) >= std::abs(y2 - y1);
        const auto pixels = pixelsIn(canvas, kBlack);
        EXPECT_EQ(pixels.size(), std::size_t(std::max(std::abs(x2 - x1), std::abs(y2 - y1))) + 1);
        std::vector<int> perStep(64, 0);
        for (const auto& [x, y] : pixels) {
            const double major = flat ? x : y;
            const double minor = flat ? y : x;
            const double from = flat ? x1 : y1, to = flat ? x2 : y2;
            const double minorFrom = flat ? y1 : x1, minorTo = flat ? y2 : x2;
            const double ideal =
                from == to ? minorFrom
                           : minorFrom + (major - from) * (minorTo - minorFrom) / (to - from);
            EXPECT_LE(std::abs(minor - ideal), 0.5) << "pixel " << x << ", " << y;
            ++perStep[std::size_t(major)];
        }
        for (int count : perStep)
            EXPECT_LE(count, 1);
    }
}

TEST(Line, SameSegmentCoversTheSamePixelsEveryTimeInEitherDirection)
{
    for (const int width : {1, 3, 6, 15, 25}) {
        for (const Segment& s : kSegments) {
            SCOPED_TRACE(std::string(s.name) + ", width " + std::to_string(width));
            PixelCanvas canvas(kSegmentCanvasWidth, kSegmentCanvasHeight, kWhite);
            canvas.setDrawWidth(width);
            canvas.Line(s.x1, s.y1, s.x2, s.y2, kBlack);
            const auto black = pixelsIn(canvas, kBlack);
            canvas.Line(s.x1, s.y1, s.x2, s.y2, kRed);
            EXPECT_EQ(pixelsIn(canvas, kRed), black) << "drawn again in red";
            canvas.Line(s.x2, s.y2, s.x1, s.y1, kBlue);
            EXPECT_EQ(pixelsIn(canvas, kBlue), black) << "drawn backwards in blue";
        }
    }
}

// Exact test of "the pixel centre lies within width / 2 of the segment", pixel by pixel, in half
// pixels: for an even width the segment runs between the end pixels' top left corners.
bool withinHalfWidth(std::int64_t px, std::int64_t py, std::int64_t x1, std::int64_t y1,
                     std::int64_t x2, std::int64_t y2, std::int64_t width)
{
    const std::int64_t corner = width % 2 == 0 ? 1 : 0;
    const std::int64_t ax = 2 * x1 - corner, ay = 2 * y1 - corner;
    const std::int64_t bx = 2 * x2 - corner, by = 2 * y2 - corner;
    const std::int64_t dx = bx - ax, dy = by - ay;
    const std::int64_t qx = 2 * px - ax, qy = 2 * py - ay;
    const std::int64_t t = qx * dx + qy * dy;
    const std::int64_t length2 = dx * dx + dy * dy;
    if (t <= 0)
        return qx * qx + qy * qy <= width * width;
    if (t >= length2)
        return (2 * px - bx) * (2 * px - bx) + (2 * py - by) * (2 * py - by) <= width * width;
    const std::int64_t cross = qx * dy - qy * dx;
    return cross * cross <= width * width * length2;
}

TEST(Line, WideStrokeIsEveryPixelWithinHalfTheWidth)
{
    // Whole-pixel end points, so the rounding of the ends plays no part here.
    const int segments[][4] = {{20, 15, 20, 15}, {10, 15, 30, 15}, {20, 3, 20, 27}, {5, 5, 34, 24},
                               {33, 4, 8, 26},   {19, 14, 22, 15}, {2, 28, 37, 1},  {0, 0, 39, 29}};
    for (const int width : {2, 3, 6, 15, 25}) {
        for (const auto& s : segments) {
            SCOPED_TRACE("width " + std::to_string(width) + ", segment " + std::to_string(s[0]) +
                         "," + std::to_string(s[1]) + " to " + std::to_string(s[2]) + "," +
                         std::to_string(s[3]));
            PixelCanvas canvas(kSegmentCanvasWidth, kSegmentCanvasHeight, kWhite);
            canvas.setDrawWidth(width);
            canvas.Line(float(s[0]), float(s[1]), float(s[2]), float(s[3]), kBlack);
            int wrong = 0;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x)
                    if ((canvas.pixel(x, y) == kBlack) !=
                        withinHalfWidth(x, y, s[0], s[1], s[2], s[3], width))
                        ++wrong;
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(Line, Width25IsABand25PixelsTallWithRoundEnds)
{
    PixelCanvas canvas(60, 31, kWhite);
    canvas.setDrawWidth(25);
    canvas.Line(15, 15, 40, 15, kBlack);
    auto column = [&](int x) {
        int count = 0;
        for (int y = 0; y < canvas.height(); ++y)
            count += canvas.pixel(x, y) == kBlack;
        return count;
    };
    for (int x = 15; x <= 40; ++x)
        EXPECT_EQ(column(x), 25) << "column " << x;
    EXPECT_EQ(canvas.pixel(27, 3), kBlack);
    EXPECT_EQ(canvas.pixel(27, 27), kBlack);
    EXPECT_EQ(canvas.pixel(27, 2), kWhite);
    EXPECT_EQ(canvas.pixel(27, 28), kWhite);
    // The caps: 12 columns beyond each end only 7 pixels are left (12^2 + 3^2 <= 12.5^2).
    EXPECT_EQ(column(15 - 12), 7);
    EXPECT_EQ(column(40 + 12), 7);
    EXPECT_EQ(column(15 - 13), 0);
    EXPECT_EQ(column(40 + 13), 0);
}

// Measured across a flat stroke, an upright one and a dot (a segment of length 0) through pixel
// (40, 40): a pen is as many pixels across as its width. Odd widths are centred on the pixel,
// even ones on its top left corner, so they reach one pixel further up and left than down and
// right. From width 6 up the dot's top row is shorter than its middle: its ends are round.
TEST(Line, PenIsAsManyPixelsAcrossAsItsWidth)
{
    struct Span {
        int first, last;
    };
    struct Case {
        const char* name;
        int width;
        Span across; // the rows (or columns) across, at pixel 40
        Span dotTop; // the columns of the dot's top row
    };
    const Case cases[] = {
        {"width 1, one pixel", 1, {40, 40}, {40, 40}},
        {"width 3, the thin pens", 3, {39, 41}, {39, 41}},
        {"width 6, the thick pens", 6, {37, 42}, {38, 41}},
        {"width 15, the thin eraser", 15, {33, 47}, {38, 42}},
        {"width 25, the thick eraser", 25, {28, 52}, {37, 43}},
    };
    // The black pixels of a row or a column: first and last, or -1, -1 when there are none; a gap
    // between them makes both -2.
    auto spanAlong = [](const PixelCanvas& canvas, bool row, int at) {
        Span span{-1, -1};
        int count = 0;
        for (int i = 0; i < (row ? canvas.width() : canvas.height()); ++i) {
            if ((row ? canvas.pixel(i, at) : canvas.pixel(at, i)) != kBlack)
                continue;
            span.first = span.first < 0 ? i : span.first;
            span.last = i;
            ++count;
        }
        return count == span.last - span.first + 1 || count == 0 ? span : Span{-2, -2};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelCanvas flat(81, 81, kWhite), upright(81, 81, kWhite), dot(81, 81, kWhite);
        for (PixelCanvas* canvas : {&flat, &upright, &dot})
            canvas->setDrawWidth(c.width);
        flat.Line(10, 40, 70, 40, kBlack);
        upright.Line(40, 70, 40, 10, kBlack);
        dot.Line(40, 40, 40, 40, kBlack);
        const struct {
            const char* what;
            Span measured, expected;
        } checks[] = {
            {"down across the flat stroke", spanAlong(flat, false, 40), c.across},
            {"along a row across the upright stroke", spanAlong(upright, true, 40), c.across},
            {"the dot's row", spanAlong(dot, true, 40), c.across},
            {"the dot's column", spanAlong(dot, false, 40), c.across},
            {"the dot's top row", spanAlong(dot, true, c.across.first), c.dotTop},
            {"above the dot", spanAlong(dot, true, c.across.first - 1), {-1, -1}},
            {"below the dot", spanAlong(dot, true, c.across.last + 1), {-1, -1}},
        };
        for (const auto& check : checks) {
            EXPECT_EQ(check.measured.first, check.expected.first) << check.what;
            EXPECT_EQ(check.measured.last, check.expected.last) << check.what;
        }
    }
}

// A segment reaching far beyond a small canvas draws the same pixels there as the same segment
// on a canvas big enough to hold all of it. The offset is even, so halves still round alike.
TEST(Line, ClippedSegmentKeepsThePixelsOfTheWholeSegment)
{
    constexpr int kOffset = 1000;
    const Segment far[] = {
        {"shallow, both ends outside", -1000, -240, 999, 260},
        {"steep, both ends outside", -37, -1000, 61, 1000},
        {"one end inside", 17, 11, 980, -997},
        {"half pixel ends far out", -999.5f, 420.5f, 700.5f, -280.5f},
        {"grazing a corner", -500, -471, 500, 529},
        {"shallow, leaving by the side between two rows", 95, 26, -8, 22},
    };
    for (const int width : {1, 3, 25}) {
        PixelCanvas whole(2 * kOffset + 40, 2 * kOffset + 30, kWhite);
        for (const Segment& s : far) {
            SCOPED_TRACE(std::string(s.name) + ", width " + std::to_string(width));
            PixelCanvas canvas(kSegmentCanvasWidth, kSegmentCanvasHeight, kWhite);
            canvas.setDrawWidth(width);
            canvas.Line(s.x1, s.y1, s.x2, s.y2, kBlack);
            whole.Cls();
            whole.setDrawWidth(width);
            whole.Line(s.x1 + kOffset, s.y1 + kOffset, s.x2 + kOffset, s.y2 + kOffset, kBlack);
            int wrong = 0;
            int drawn = 0;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x) {
                    drawn += canvas.pixel(x, y) == kBlack;
                    wrong += canvas.pixel(x, y) != whole.pixel(x + kOffset, y + kOffset);
                }
            EXPECT_EQ(wrong, 0);
            EXPECT_GT(drawn, 0) << "the segment should cross the canvas";
        }
    }
}

TEST(Line, MillionPixelEndsDrawOnlyTheVisiblePart)
{
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
        std::function<bool(int, int)> onLine;
    };
    const Case cases[] = {
        {"diagonal", -1e6f, -1e6f, 1e6f, 1e6f, [](int x, int y) { return x == y; }},
        {"anti-diagonal", 1000039, -1e6f, -999961, 1e6f, [](int x, int y) { return x + y == 39; }},
        {"flat", -1e6f, 5, 1e6f, 5, [](int, int y) { return y == 5; }},
        {"vertical", 7, 1e6f, 7, -1e6f, [](int x, int) { return x == 7; }},
        {"float range", -std::numeric_limits<float>::max(), 9, std::numeric_limits<float>::max(), 9,
         [](int, int y) { return y == 9; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelCanvas canvas(40, 40, kWhite);
        canvas.Line(c.x1, c.y1, c.x2, c.y2, kBlack);
        int wrong = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                wrong += (canvas.pixel(x, y) == kBlack) != c.onLine(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Canvas, NotANumberOrInfinityDrawsNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(PixelCanvas&)> draw;
    };
    const Case cases[] = {
        {"line from NaN", [&](PixelCanvas& c) { c.Line(nan, 5, 10, 10, kBlack); }},
        {"line to NaN", [&](PixelCanvas& c) { c.Line(5, 5, 10, nan, kBlack); }},
        {"line to infinity", [&](PixelCanvas& c) { c.Line(5, 5, inf, 10, kBlack); }},
        {"line from minus infinity", [&](PixelCanvas& c) { c.Line(5, -inf, 10, 10, kBlack); }},
        {"circle around NaN", [&](PixelCanvas& c) { c.Circle(nan, 10, 5, kBlack); }},
        {"circle of NaN radius", [&](PixelCanvas& c) { c.Circle(10, 10, nan, kBlack); }},
        {"circle of infinite radius", [&](PixelCanvas& c) { c.Circle(10, 10, inf, kBlack); }},
        {"circle of negative radius", [&](PixelCanvas& c) { c.Circle(10, 10, -3, kBlack); }},
        {"print at NaN",
         [&](PixelCanvas& c) {
             c.CurrentX = nan;
             c.Print(12);
         }},
        {"print at infinity",
         [&](PixelCanvas& c) {
             c.CurrentY = inf;
             c.Print(12);
         }},
    };
    for (const int width : {1, 25}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", width " + std::to_string(width));
            PixelCanvas canvas(20, 20, kWhite);
            canvas.setDrawWidth(width);
            Recorder recorder(canvas);
            c.draw(canvas);
            EXPECT_EQ(pixelsIn(canvas, kWhite).size(), 400u);
            EXPECT_TRUE(recorder.rects.empty());
        }
    }
}

TEST(Canvas, ReportsTheRectangleItChanged)
{
    // reported: the rectangle of the last operation, none when nothing was reported at all.
    struct Case {
        const char* name;
        std::function<void(PixelCanvas&)> draw;
        std::optional<PixelRect> reported;
    };
    auto wide = [](int width, float x1, float y1, float x2, float y2) {
        return [=](PixelCanvas& c) {
            c.setDrawWidth(width);
            c.Line(x1, y1, x2, y2, kBlack);
        };
    };
    const Case cases[] = {
        {"width 1 segment: the box of its end points", wide(1, 8, 6, 3, 4), PixelRect{3, 4, 9, 7}},
        {"width 25 segment: its box grown by 12", wide(25, 20, 15, 22, 16),
         PixelRect{8, 3, 35, 29}},
        {"a segment's box is cut to the bitmap", wide(15, 1, 1, 5, 2), PixelRect{0, 0, 13, 10}},
        {"a segment off the bitmap reports nothing", wide(3, 100, 100, 120, 100), std::nullopt},
        {"circle: its box", [](PixelCanvas& c) { c.Circle(20, 15, 6, kBlack); },
         PixelRect{14, 9, 27, 22}},
        {"wide circle: its box grown by the reach of the pen's tip",
         [](PixelCanvas& c) {
             c.setDrawWidth(6);
             c.Circle(20, 15, 6, kBlack);
         },
         PixelRect{11, 6, 29, 24}},
        {"fill: the box of the region inside the circle",
         [](PixelCanvas& c) {
             c.Circle(20, 15, 6, kBlack);
             grey(c, 20, 15);
         },
         PixelRect{15, 10, 26, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelCanvas canvas(kSegmentCanvasWidth, kSegmentCanvasHeight, kWhite);
        const auto before = pixelsOf(canvas);
        Recorder recorder(canvas);
        c.draw(canvas);
        if (c.reported) {
            ASSERT_FALSE(recorder.rects.empty());
            EXPECT_EQ(recorder.rects.back(), *c.reported);
            PixelRect all;
            for (const PixelRect& r : recorder.rects)
                all = all.united(r);
            EXPECT_TRUE(contains(all, differingBox(before, canvas)));
        } else {
            EXPECT_TRUE(recorder.rects.empty());
        }
    }
}

TEST(Circle, WidthOneOutlineIsClosedAndHugsTheCircle)
{
    for (int radius = 0; radius <= 60; ++radius) {
        for (const float shift : {0.0f, 0.5f, 0.3f}) {
            SCOPED_TRACE("radius " + std::to_string(radius) + ", centre shifted " +
                         std::to_string(shift));
            PixelCanvas canvas(131, 131, kWhite);
            const float centre = 65 + shift;
            canvas.Circle(centre, centre, float(radius), kBlack);
            const double c = std::nearbyint(centre);
            int wrong = 0;
            for (const auto& [x, y] : pixelsIn(canvas, kBlack)) {
                const double d = std::hypot(x - c, y - c);
                wrong += std::abs(d - radius) > 0.5 + 1e-9;
                // The eight mirror images of a pixel are on the outline too.
                const int dx = x - int(c), dy = y - int(c);
                const std::pair<int, int> mirrors[] = {{-dx, dy}, {dx, -dy}, {dy, dx}};
                for (const auto& [mx, my] : mirrors)
                    wrong += canvas.pixel(int(c) + mx, int(c) + my) != kBlack;
            }
            EXPECT_EQ(wrong, 0);
            if (radius >= 2) {
                // A gap in the outline would let the fill out to the corners.
                grey(canvas, int(c), int(c));
                EXPECT_EQ(canvas.pixel(0, 0), kWhite);
                EXPECT_EQ(canvas.pixel(130, 130), kWhite);
                EXPECT_EQ(canvas.pixel(int(c), int(c) + radius - 1), kGrey);
            }
        }
    }
}

TEST(Circle, WideCircleIsTheRingWithinHalfTheWidth)
{
    for (const int width : {3, 6, 15, 25}) {
        for (const int radius : {0, 4, 12, 30}) {
            SCOPED_TRACE("width " + std::to_string(width) + ", radius " + std::to_string(radius));
            PixelCanvas canvas(91, 91, kWhite);
            canvas.setDrawWidth(width);
            canvas.Circle(45, 45, float(radius), kBlack);
            // Centred like the pen's tip: on pixel 45's top left corner for an even width.
            const double c = width % 2 == 0 ? 44.5 : 45;
            int wrong = 0;
            for (int y = 0; y < 91; ++y)
                for (int x = 0; x < 91; ++x) {
                    const double d = std::hypot(x - c, y - c);
                    const bool ring = std::abs(d - radius) <= width / 2.0;
                    wrong += (canvas.pixel(x, y) == kBlack) != ring;
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(Circle, HugeCircleDrawsOnlyWhereItCrossesTheBitmap)
{
    // Centre a million pixels above, radius reaching down to row 20 at column 20.
    PixelCanvas canvas(40, 40, kWhite);
    Recorder recorder(canvas);
    canvas.Circle(20, -999980, 1e6f, kBlack);
    EXPECT_EQ(canvas.pixel(20, 20), kBlack);
    int drawn = 0;
    for (const auto& [x, y] : pixelsIn(canvas, kBlack)) {
        ++drawn;
        EXPECT_LE(std::abs(std::hypot(x - 20.0, y + 999980.0) - 1e6), 0.5);
    }
    EXPECT_EQ(drawn, 40) << "one pixel per column across the bitmap";
    EXPECT_EQ(recorder.rects.size(), 1u);

    // Around the bitmap, far beyond its corners: nothing to draw.
    canvas.Cls();
    canvas.Circle(20, 20, 1e6f, kBlack);
    canvas.setDrawWidth(25);
    canvas.Circle(20, 20, 1e6f, kBlack);
    EXPECT_EQ(pixelsIn(canvas, kWhite).size(), 1600u);
}

TEST(FloodFill, RefusedFillsChangeNothing)
{
    const Grid box = {"#####", //
                      "#...#", //
                      "#####"};
    struct Case {
        const char* name;
        std::int32_t x, y;
        FillStyle style;
    };
    const Case cases[] = {
        {"start pixel on the border", 0, 1, FillStyle::Solid},
        {"start pixel left of the bitmap", -1, 1, FillStyle::Solid},
        {"start pixel right of the bitmap", 5, 1, FillStyle::Solid},
        {"start pixel below the bitmap", 2, 3, FillStyle::Solid},
        {"start pixel far outside", std::numeric_limits<std::int32_t>::min(),
         std::numeric_limits<std::int32_t>::max(), FillStyle::Solid},
        {"transparent fill", 2, 1, FillStyle::Transparent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelCanvas canvas = canvasFrom(box);
        Recorder recorder(canvas);
        canvas.setFillStyle(c.style);
        canvas.setFillColor(kGrey);
        EXPECT_FALSE(FloodFill(canvas.hDC(), c.x, c.y, kBlack));
        EXPECT_TRUE(looksLike(canvas, box));
        EXPECT_TRUE(recorder.rects.empty());
    }
}

// A cluttered full-size canvas, filled and checked against a plain breadth-first search over a
// copy: exactly the pixels 4-connected to the start pixel through non-border pixels turn grey.
// Grey strokes in the clutter must be filled through, and the many small pockets make the span
// stack grow well beyond a handful of entries.
TEST(FloodFill, PaintsExactlyThePixelsReachableFromTheStartPixel)
{
    constexpr int kWidth = 846;
    constexpr int kHeight = 462;
    PixelCanvas canvas(kWidth, kHeight, kWhite);
    std::mt19937 random(2024);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    for (int i = 0; i < 400; ++i) {
        const int x = below(kWidth), y = below(kHeight);
        canvas.setDrawWidth(i % 5 == 0 ? 3 : 1);
        const Rgb colour = i % 7 == 0 ? kGrey : kBlack;
        if (i % 3 == 0)
            canvas.Circle(float(x), float(y), float(2 + below(40)), colour);
        else
            canvas.Line(float(x), float(y), float(x + below(161) - 80), float(y + below(161) - 80),
                        colour);
    }
    int startX = kWidth / 2;
    const int startY = kHeight / 2;
    while (canvas.pixel(startX, startY) == kBlack)
        ++startX;

    const std::vector<Rgb> before = pixelsOf(canvas);
    std::vector<char> reached(before.size(), 0);
    std::vector<int> queue{startY * kWidth + startX};
    reached[std::size_t(queue[0])] = 1;
    PixelRect box;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int x = queue[next] % kWidth, y = queue[next] / kWidth;
        box = box.united(PixelRect{x, y, x + 1, y + 1});
        const std::pair<int, int> neighbours[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : neighbours) {
            if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight)
                continue;
            const int i = ny * kWidth + nx;
            if (!reached[std::size_t(i)] && before[std::size_t(i)] != kBlack) {
                reached[std::size_t(i)] = 1;
                queue.push_back(i);
            }
        }
    }
    ASSERT_GT(queue.size(), 10000u) << "the start pixel should open onto a large region";

    Recorder recorder(canvas);
    EXPECT_TRUE(grey(canvas, startX, startY));
    int wrong = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        wrong += canvas.bits()[i] != (reached[i] ? kGrey : before[i]);
    EXPECT_EQ(wrong, 0);
    ASSERT_EQ(recorder.rects.size(), 1u);
    EXPECT_EQ(recorder.rects[0], box);
}

TEST(Canvas, ClsClearsTheBitmapAndKeepsTheSettings)
{
    PixelCanvas canvas(30, 20, kWhite);
    canvas.setDrawWidth(25);
    canvas.setFillStyle(FillStyle::Solid);
    canvas.setFillColor(kGrey);
    canvas.Line(3, 3, 20, 15, kBlack);
    canvas.CurrentX = 12;
    canvas.CurrentY = 7;
    Recorder recorder(canvas);

    canvas.Cls();

    EXPECT_EQ(pixelsIn(canvas, kWhite).size(), 600u);
    ASSERT_EQ(recorder.rects.size(), 1u);
    EXPECT_EQ(recorder.rects[0], (PixelRect{0, 0, 30, 20}));
    EXPECT_EQ(canvas.DrawWidth(), 25);
    EXPECT_EQ(canvas.fillStyle(), FillStyle::Solid);
    EXPECT_EQ(canvas.FillColor(), kGrey);
    EXPECT_EQ(canvas.CurrentX, 0);
    EXPECT_EQ(canvas.CurrentY, 0);
}

// A canvas holds no buffer until something draws on it, and then starts from BackColor: the
// drawing's pixels are the only ones that differ. Settings, Cls and drawings that reach no pixel
// Cls clears and reports only what was drawn since the last Cls, so every drawing, and every
// write through bits(), must count. On white the clear is a memset, on grey a fill; the drawings
// leave columns on both sides untouched, so a clear of the wrong columns or rows shows.
TEST(Canvas, ClsClearsEverythingDrawnAndReportsWhereItWas)
{
    const struct {
        const char* name;
        std::function<void(PixelCanvas&)> draw;
    } drawings[] = {
        {"Line", [](PixelCanvas& c) { c.Line(8, 4, 14, 12, kBlue); }},
        {"wide line",
         [](PixelCanvas& c) {
             c.setDrawWidth(5);
             c.Line(20, 15, 21, 15, kBlue);
         }},
        {"Circle", [](PixelCanvas& c) { c.Circle(12, 9, 4, kBlue); }},
        {"FloodFill",
         [](PixelCanvas& c) {
             c.Circle(12, 9, 4, kBlack);
             c.setFillStyle(FillStyle::Solid);
             c.setFillColor(kBlue);
             FloodFill(c.hDC(), 12, 9, kBlack);
         }},
        {"bits()", [](PixelCanvas& c) { c.bits()[3 * c.width() + 27] = kBlue; }},
    };
    for (const Rgb back : {kWhite, kGrey}) {
        for (const auto& d : drawings) {
            SCOPED_TRACE(std::string(d.name) + (back == kWhite ? " on white" : " on grey"));
            PixelCanvas canvas(30, 20, back);
            canvas.Line(2, 2, 3, 3, kRed);
            canvas.Cls();
            const std::vector<Rgb> blank = pixelsOf(canvas);
            ASSERT_EQ(std::count(blank.begin(), blank.end(), back), long(blank.size()));
            d.draw(canvas);
            const PixelRect drawn = differingBox(blank, canvas);
            ASSERT_FALSE(drawn.isEmpty());
            Recorder recorder(canvas);

            canvas.Cls();

            EXPECT_EQ(pixelsOf(canvas), blank);
            ASSERT_EQ(recorder.rects.size(), 1u);
            EXPECT_TRUE(contains(recorder.rects[0], drawn));
            canvas.Cls();
            EXPECT_EQ(recorder.rects.size(), 1u) << "a clear canvas has nothing to report";
            EXPECT_EQ(pixelsOf(canvas), blank);
        }
    }
}

// leave it blank.
TEST(Canvas, FirstDrawingMakesTheBufferFromBackColor)
{
    const struct {
        const char* name;
        std::function<void(PixelCanvas&)> draw;
    } drawings[] = {
        {"Line", [](PixelCanvas& c) { c.Line(2, 2, 9, 2, kBlue); }},
        {"Circle", [](PixelCanvas& c) { c.Circle(15, 10, 4, kBlue); }},
        {"FloodFill",
         [](PixelCanvas& c) {
             c.setFillStyle(FillStyle::Solid);
             c.setFillColor(kBlue);
             FloodFill(c.hDC(), 3, 3, kBlack);
         }},
    };
    for (const auto& d : drawings) {
        PixelCanvas canvas(30, 20, kGrey);
        canvas.setDrawWidth(3);
        canvas.Cls();
        canvas.Line(-50, -50, -40, -40, kBlue);
        canvas.Line(std::numeric_limits<float>::quiet_NaN(), 0, 5, 5, kBlue);
        EXPECT_TRUE(canvas.blank()) << d.name;
        EXPECT_EQ(canvas.pixel(29, 19), kGrey) << d.name;
        d.draw(canvas);
        EXPECT_FALSE(canvas.blank()) << d.name;
        const std::vector<Rgb> all = pixelsOf(canvas);
        EXPECT_EQ(std::count(all.begin(), all.end(), kGrey) +
                      std::count(all.begin(), all.end(), kBlue),
                  long(all.size()))
            << d.name;
        EXPECT_GT(std::count(all.begin(), all.end(), kBlue), 0) << d.name;
    }
}

TEST(Palette, HasTheSixteenColours)
{
    const int rgb[16][3] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                            {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                            {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                            {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(QBColor(i),
                  0xFF000000u | Rgb(rgb[i][0]) << 16 | Rgb(rgb[i][1]) << 8 | Rgb(rgb[i][2]))
            << "QBColor(" << i << ")";
}

} // namespace
