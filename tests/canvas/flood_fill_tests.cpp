#include "canvas/fill_marks.h"
#include "canvas/flood_fill.h"
#include "drawing/angle_marks.h"
#include "model/preset_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

// The fill against a plain flood written here, on the figures and on random canvases: every way
// of searching the rows must give the same pixels, return value and reported rectangle as the
// plain flood, fill after fill on the same canvas.

static void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

constexpr Rgb kOpaque = 0xFF000000;

struct FillResult {
    bool painted = false;
    std::vector<PixelRect> reported;
};

// FloodFill done the obvious way, on a copy of the pixels: every pixel reached from the start
// through steps up, down, left and right over pixels not of the border colour is found first,
// then all of them take the fill colour.
FillResult plainFill(std::vector<Rgb>& pixels, int width, int height, int x, int y, Rgb border,
                     Rgb fill)
{
    border |= kOpaque;
    const auto at = [width](int px, int py) { return std::size_t(py) * std::size_t(width) + px; };
    if (x < 0 || y < 0 || x >= width || y >= height || pixels[at(x, y)] == border)
        return {};
    std::vector<bool> reached(pixels.size(), false);
    std::vector<std::pair<int, int>> todo{{x, y}};
    reached[at(x, y)] = true;
    PixelRect box;
    while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        box = box.united(PixelRect{px, py, px + 1, py + 1});
        const std::pair<int, int> steps[] = {
            {px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : steps) {
            if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                continue;
            if (!reached[at(nx, ny)] && pixels[at(nx, ny)] != border) {
                reached[at(nx, ny)] = true;
                todo.emplace_back(nx, ny);
            }
        }
    }
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if (reached[i])
            pixels[i] = fill | kOpaque;
    return {true, {box}};
}

// The ways to fill: FloodFill itself, and the fill with each row search this build has.
struct FillPath {
    const char* name;
    bool (*fill)(PixelCanvas&, std::int32_t, std::int32_t, Rgb);
};

bool throughDeviceContext(PixelCanvas& canvas, std::int32_t x, std::int32_t y, Rgb border)
{
    return FloodFill(canvas.hDC(), x, y, border);
}

const FillPath kPaths[] = {
    {"FloodFill", throughDeviceContext},
    {"scalar search", floodFill<RowScan::Scalar>},
#if POLYGON_ANGLES_SSE2
    {"SSE2 search", floodFill<RowScan::Sse2>},
#endif
};

struct FillStep {
    int x;
    int y;
    Rgb fill;
};

// A canvas and the fills made on it one after the other.
struct FillScene {
    std::string name;
    PixelCanvas canvas;
    Rgb border;
    std::vector<FillStep> steps;
};

const Rgb kColours[] = {QBColor(0), QBColor(7), QBColor(12), QBColor(15), QBColor(9)};

Rgb anyColour(std::mt19937& random)
{
    return kColours[random() % std::size(kColours)];
}

int below(std::mt19937& random, int n)
{
    return int(random() % unsigned(n));
}

testing::AssertionResult samePixels(const PixelCanvas& canvas, const std::vector<Rgb>& expected)
{
    int wrong = 0;
    int first = 0;
    for (int i = int(expected.size()) - 1; i >= 0; --i)
        if (canvas.bits()[i] != expected[std::size_t(i)]) {
            ++wrong;
            first = i;
        }
    if (wrong == 0)
        return testing::AssertionSuccess();
    char text[128];
    std::snprintf(text, sizeof text, "%d pixels differ, the first at (%d, %d): %08X, not %08X",
                  wrong, first % canvas.width(), first / canvas.width(),
                  unsigned(canvas.bits()[first]), unsigned(expected[std::size_t(first)]));
    return testing::AssertionFailure() << text;
}

// Runs the scene's fills on a copy of its canvas for every path, next to the plain flood.
void expectSameAsPlainFill(const FillScene& scene)
{
    for (const FillPath& path : kPaths) {
        PixelCanvas canvas = scene.canvas;
        std::vector<Rgb> expected(canvas.bits(), canvas.bits() + canvas.width() * canvas.height());
        canvas.setFillStyle(FillStyle::Solid);
        FillResult actual;
        canvas.setChangeListener([&actual](const PixelRect& r) { actual.reported.push_back(r); });
        for (std::size_t s = 0; s < scene.steps.size(); ++s) {
            const FillStep& step = scene.steps[s];
            SCOPED_TRACE(scene.name + ", " + path.name + ", fill " + std::to_string(s) + " at (" +
                         std::to_string(step.x) + ", " + std::to_string(step.y) + ")");
            const FillResult want = plainFill(expected, canvas.width(), canvas.height(), step.x,
                                              step.y, scene.border, step.fill);
            canvas.setFillColor(step.fill);
            actual.reported.clear();
            actual.painted = path.fill(canvas, step.x, step.y, scene.border);
            EXPECT_EQ(actual.painted, want.painted);
            EXPECT_EQ(actual.reported, want.reported);
            ASSERT_TRUE(samePixels(canvas, expected));
        }
    }
}

// Seeds anywhere on the canvas and just outside it, on its edges and corners more often than
// elsewhere, each with a colour that may be the border colour.
std::vector<FillStep> randomSteps(std::mt19937& random, int width, int height, int count)
{
    std::vector<FillStep> steps;
    for (int i = 0; i < count; ++i) {
        int x = below(random, width);
        int y = below(random, height);
        switch (below(random, 6)) {
        case 0:
            x = below(random, 2) == 0 ? 0 : width - 1;
            break;
        case 1:
            y = below(random, 2) == 0 ? 0 : height - 1;
            break;
        case 2:
            x = below(random, 3) - 1 + (below(random, 2) == 0 ? 0 : width - 1);
            y = below(random, 3) - 1 + (below(random, 2) == 0 ? 0 : height - 1);
            break;
        default:
            break;
        }
        steps.push_back({x, y, anyColour(random)});
    }
    return steps;
}

// A canvas of one background colour with lines and circles of every colour across it, most of
// them in the border colour, widths 1 to 3.
PixelCanvas clutteredCanvas(std::mt19937& random, int width, int height, Rgb border, int shapes)
{
    PixelCanvas canvas(width, height, anyColour(random));
    for (int i = 0; i < shapes; ++i) {
        canvas.setDrawWidth(1 + below(random, 3) / 2 + below(random, 3) / 2);
        const Rgb colour = below(random, 3) == 0 ? anyColour(random) : border;
        const float x = float(below(random, width + 8) - 4);
        const float y = float(below(random, height + 8) - 4);
        if (below(random, 3) == 0)
            canvas.Circle(x, y, float(below(random, std::max(width, height))), colour);
        else
            canvas.Line(x, y, float(below(random, width + 8) - 4),
                        float(below(random, height + 8) - 4), colour);
    }
    // Reading the pixels makes the buffer, so a canvas nothing was drawn on has one too.
    canvas.bits();
    return canvas;
}

// Random canvases of sizes from the ranges given, seeded by the family's name.
struct RandomFamily {
    const char* name;
    int count;
    int minWidth, maxWidth;
    int minHeight, maxHeight;
    int shapes;
    int fills;
};

void PrintTo(const RandomFamily& f, std::ostream* out)
{
    *out << f.name;
}

const RandomFamily kFamilies[] = {
    {"1 x 1 canvases", 20, 1, 1, 1, 1, 1, 6},
    {"one-row canvases", 60, 2, 100, 1, 1, 4, 6},
    {"one-column canvases", 60, 1, 1, 2, 100, 4, 6},
    {"canvases narrower and wider than a block of sixteen", 200, 2, 40, 2, 40, 6, 6},
    {"widths around whole words of the marks", 60, 62, 130, 3, 60, 12, 6},
    {"full-size cluttered canvases", 6, 846, 846, 462, 462, 300, 8},
};

class SameAsPlainFill : public testing::TestWithParam<RandomFamily> {};

TEST_P(SameAsPlainFill, OnRandomCanvases)
{
    const RandomFamily& family = GetParam();
    std::seed_seq seed(family.name, family.name + std::char_traits<char>::length(family.name));
    std::mt19937 random(seed);
    for (int i = 0; i < family.count; ++i) {
        const int width = family.minWidth + below(random, family.maxWidth - family.minWidth + 1);
        const int height =
            family.minHeight + below(random, family.maxHeight - family.minHeight + 1);
        const Rgb border = anyColour(random);
        FillScene scene{std::string(family.name) + " #" + std::to_string(i),
                        clutteredCanvas(random, width, height, border, family.shapes), border,
                        randomSteps(random, width, height, family.fills)};
        expectSameAsPlainFill(scene);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FloodFill, SameAsPlainFill, testing::ValuesIn(kFamilies), [](const auto& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// Each figure as it stands when its region is shaded: drawn, then its edges and mark circles
// drawn black again. Filled from the region seed (grey over grey, then red), from random seeds
// inside and outside the figures, and from the region seed again once every other fill has
// left its marks.
TEST(FloodFill, SameAsPlainFillOnEveryFigure)
{
    std::mt19937 random(11);
    const Rgb black = QBColor(0);
    for (FigureState figure : presetPairs()) {
        const int n = figure.outerCount;
        const int m = figure.innerCount;
        FillScene scene{"outer " + std::to_string(n) + ", inner " + std::to_string(m),
                        PixelCanvas(846, 462, QBColor(15)),
                        black,
                        {}};
        PixelCanvas& gamen = scene.canvas;
        DrawAngleMarks(figure, gamen);
        for (int k = 0; k < n; ++k) {
            gamen.Line(figure.outer.x[k], figure.outer.y[k], figure.outer.x[k + 1],
                       figure.outer.y[k + 1], black);
            gamen.Circle(figure.outer.x[k], figure.outer.y[k],
                         float(outerMarkRadius(figure.outer.angle[k])), black);
        }
        for (int k = 0; k < m; ++k) {
            gamen.Line(figure.inner.x[k], figure.inner.y[k], figure.inner.x[k + 1],
                       figure.inner.y[k + 1], black);
            gamen.Circle(figure.inner.x[k], figure.inner.y[k],
                         float(innerMarkRadius(figure.inner.angle[k])), black);
        }
        const auto [seedX, seedY] =
            pointAlong(figure.outer.x[n - 1], figure.outer.y[n - 1], 40, figure.bisectorAngle);
        scene.steps = {{seedX, seedY, QBColor(7)}, {seedX, seedY, QBColor(12)}};
        for (const FillStep& step : randomSteps(random, gamen.width(), gamen.height(), 8))
            scene.steps.push_back(step);
        scene.steps.push_back({seedX, seedY, QBColor(7)});
        expectSameAsPlainFill(scene);
    }
}

// The marks of a 200 x 3 bitmap, four words a row: where the first clear bit of a stretch is
// found, whole marked words passed over.
TEST(FillMarks, NextClearFindsTheFirstUnmarkedPixelOfTheStretch)
{
    struct Run {
        int y, left, right;
    };
    const struct {
        const char* name;
        std::vector<Run> marked;
        int y, from, to;
        int expected;
    } cases[] = {
        {"nothing marked", {}, 1, 5, 150, 5},
        {"marks below the stretch are passed", {{1, 0, 9}}, 1, 3, 150, 10},
        {"a clear pixel after whole marked words", {{1, 0, 191}}, 1, 0, 199, 192},
        {"a clear pixel in the stretch's last word",
         {{1, 10, 129}, {1, 131, 199}},
         1,
         10,
         199,
         130},
        {"all marked to the stretch's end", {{1, 0, 199}}, 1, 0, 199, 200},
        {"a clear pixel beyond the stretch is not found", {{1, 40, 100}}, 1, 40, 90, 91},
        {"marks of the rows around do not count", {{0, 0, 199}, {2, 0, 199}}, 1, 0, 199, 0},
        {"a stretch of one marked pixel", {{1, 63, 64}}, 1, 64, 64, 65},
        {"a stretch of one clear pixel", {{1, 0, 62}, {1, 64, 199}}, 1, 63, 63, 63},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillMarks marks;
        marks.fit(200, 3);
        for (const Run& run : c.marked)
            marks.set(run.y, run.left, run.right);
        EXPECT_EQ(marks.nextClear(c.y, c.from, c.to), c.expected);
        marks.clearRows(0, 2);
        EXPECT_EQ(marks.nextClear(c.y, c.from, c.to), c.from) << "after clearing";
    }
}

} // namespace
