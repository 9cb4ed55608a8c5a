#include "canvas/pixel_canvas.h"
#include "drawing/angle_marks.h"
#include "drawing/edge_lines.h"
#include "model/figure_state.h"
#include "model/preset_figures.h"

#include "tests/support/ppm_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

// What must be true of the drawn scene is derived here from the figures' geometry, computed with
// the exact pi and plain vector arithmetic, not from the drawing code's own formulas: inside the
// region and clear of every edge and arc the canvas is grey, outside it white, and along each
// vertex's bisector a white arc crosses the grey at the mark's radius.

namespace {

constexpr int kWidth = 846;
constexpr int kHeight = 462;
// Rasterised edges and arcs lie within a pixel of the true ones; 3 px keeps sample pixels clear.
constexpr double kMargin = 3;

struct Point {
    double x;
    double y;
};

// A figure in screen coordinates (y downward), vertices counter-clockwise as seen on the screen.
struct Polygon {
    std::vector<Point> vertices;
    std::vector<double> radii; // mark radius at each vertex
};

struct Scene {
    FigureState state;
    PixelCanvas gamen{kWidth, kHeight, QBColor(15)};
    Polygon outer;
    Polygon inner;
};

std::string pairName(int n, int m)
{
    return "outer " + std::to_string(n) + ", inner " + std::to_string(m);
}

std::string colourName(Rgb c)
{
    for (int i = 0; i < 16; ++i)
        if (QBColor(i) == c)
            return "QBColor(" + std::to_string(i) + ")";
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", unsigned(c & 0xFFFFFF));
    return text;
}

Polygon outerPolygon(const FigureState& s, double radius)
{
    Polygon p;
    for (int i = 0; i < s.outerCount; ++i) {
        p.vertices.push_back({double(s.outer.x[i]), double(s.outer.y[i])});
        p.radii.push_back(radius);
    }
    return p;
}

Polygon innerPolygon(const FigureState& s, double radius)
{
    Polygon p;
    for (int i = 0; i < s.innerCount; ++i) {
        p.vertices.push_back({double(s.inner.x[i]), double(s.inner.y[i])});
        p.radii.push_back(radius);
    }
    return p;
}

// Every preset's outer angles lie between 74 and 151 degrees and the region's angles at inner
// vertices between 207 and 301, so all outer marks have radius 30 and all inner ones 20.
Scene drawnPreset(int n, int m, int callerWidth)
{
    Scene scene;
    scene.state.outerCount = std::int16_t(n);
    scene.state.innerCount = std::int16_t(m);
    loadPresetFigures(scene.state);
    scene.outer = outerPolygon(scene.state, 30);
    scene.inner = innerPolygon(scene.state, 20);
    scene.gamen.setDrawWidth(callerWidth);
    DrawAngleMarks(scene.state, scene.gamen);
    return scene;
}

// Each preset pair drawn once, 3 px wide beforehand as the screen reset leaves the canvas, and
// shared by the tests that only look at the picture.
const Scene& presetScene(int n, int m)
{
    static std::map<std::pair<int, int>, std::unique_ptr<Scene>> scenes;
    auto& scene = scenes[{n, m}];
    if (!scene)
        scene = std::make_unique<Scene>(drawnPreset(n, m, 3));
    return *scene;
}

double squaredDistanceToSegment(Point p, Point a, Point b)
{
    const double ex = b.x - a.x;
    const double ey = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
    const double dx = p.x - (a.x + t * ex);
    const double dy = p.y - (a.y + t * ey);
    return dx * dx + dy * dy;
}

double squaredDistance(Point p, Point q)
{
    return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
}

// Positive when p lies to the left of a -> b with y taken upward, the inside of a
// counter-clockwise figure.
double side(Point a, Point b, Point p)
{
    return (b.x - a.x) * (a.y - p.y) - (a.y - b.y) * (p.x - a.x);
}

bool inside(const Polygon& poly, Point p)
{
    const std::size_t n = poly.vertices.size();
    for (std::size_t i = 0; i < n; ++i)
        if (side(poly.vertices[i], poly.vertices[(i + 1) % n], p) <= 0)
            return false;
    return true;
}

// Whether p lies within `margin` of an edge of the figure.
bool nearEdges(const Polygon& poly, Point p, double margin)
{
    const std::size_t n = poly.vertices.size();
    for (std::size_t i = 0; i < n; ++i)
        if (squaredDistanceToSegment(p, poly.vertices[i], poly.vertices[(i + 1) % n]) <
            margin * margin)
            return true;
    return false;
}

// Whether p lies within `margin` of a mark's circle.
bool nearArcs(const Polygon& poly, Point p, double margin)
{
    for (std::size_t i = 0; i < poly.vertices.size(); ++i) {
        const double d2 = squaredDistance(p, poly.vertices[i]);
        const double r = poly.radii[i];
        if (d2 >= (r - margin) * (r - margin) && d2 <= (r + margin) * (r + margin))
            return true;
    }
    return false;
}

// Whether p lies outside every mark's circle by more than `margin`.
bool beyondArcs(const Polygon& poly, Point p, double margin)
{
    for (std::size_t i = 0; i < poly.vertices.size(); ++i) {
        const double r = poly.radii[i] + margin;
        if (squaredDistance(p, poly.vertices[i]) <= r * r)
            return false;
    }
    return true;
}

// Unit vector halving the figure's corner at vertex i, pointing into the figure.
Point inwardBisector(const Polygon& poly, std::size_t i)
{
    const std::size_t n = poly.vertices.size();
    const Point v = poly.vertices[i];
    const Point a = poly.vertices[(i + n - 1) % n];
    const Point b = poly.vertices[(i + 1) % n];
    const double la = std::hypot(a.x - v.x, a.y - v.y);
    const double lb = std::hypot(b.x - v.x, b.y - v.y);
    const Point sum{(a.x - v.x) / la + (b.x - v.x) / lb, (a.y - v.y) / la + (b.y - v.y) / lb};
    const double ls = std::hypot(sum.x, sum.y);
    return {sum.x / ls, sum.y / ls};
}

struct Pixel {
    int x;
    int y;
    bool operator==(const Pixel&) const = default;
};

Pixel nearestPixel(Point p)
{
    return {int(std::lround(p.x)), int(std::lround(p.y))};
}

// The pixels met going from a to b, 4-connected (a diagonal step gets its corner pixel), so the
// walk cannot slip through an 8-connected arc.
std::vector<Pixel> walk(Point a, Point b)
{
    std::vector<Pixel> pixels{nearestPixel(a)};
    const int steps = 16 * int(std::ceil(std::hypot(b.x - a.x, b.y - a.y)));
    for (int k = 1; k <= steps; ++k) {
        const double t = double(k) / steps;
        const Pixel next = nearestPixel({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        const Pixel last = pixels.back();
        if (next == last)
            continue;
        if (next.x != last.x && next.y != last.y)
            pixels.push_back({next.x, last.y});
        pixels.push_back(next);
    }
    return pixels;
}

// Collects wrong pixels for one scene; on failure reports the first few and saves an image with
// the wrong pixels in red over a faded copy of the canvas.
class PixelChecker {
public:
    PixelChecker(const PixelCanvas& gamen, std::string name) : gamen_(gamen), name_(std::move(name))
    {
    }

    void expect(Pixel p, Rgb expected, const char* why)
    {
        const Rgb actual = gamen_.pixel(p.x, p.y);
        if (actual == expected)
            return;
        if (wrong_.size() < 10) {
            std::ostringstream out;
            out << "(" << p.x << ", " << p.y << ") " << why << ": expected " << colourName(expected)
                << ", got " << colourName(actual);
            messages_.push_back(out.str());
        }
        wrong_.push_back(p);
    }

    void fail(const std::string& message) { messages_.push_back(message); }

    ~PixelChecker()
    {
        if (wrong_.empty() && messages_.empty())
            return;
        std::ostringstream out;
        out << name_ << ": " << wrong_.size() << " wrong pixels";
        for (const std::string& m : messages_)
            out << "\n  " << m;
        if (!wrong_.empty()) {
            std::vector<bool> marked(std::size_t(gamen_.width() * gamen_.height()));
            for (const Pixel& p : wrong_)
                marked[std::size_t(p.y * gamen_.width() + p.x)] = true;
            std::string name = "scene_diff_" + name_ + ".ppm";
            std::replace(name.begin(), name.end(), ' ', '_');
            std::replace(name.begin(), name.end(), ',', '_');
            const std::string file = ::testing::TempDir() + name;
            savePpm(file, gamen_.width(), gamen_.height(), [&](int x, int y) -> Rgb {
                if (marked[std::size_t(y * gamen_.width() + x)])
                    return 0xFFFF0000;
                // The picture paled, so that the red marks stand out.
                const Rgb c = gamen_.pixel(x, y);
                const auto pale = [c](int shift) {
                    return Rgb(128 + ((c >> shift) & 0xFF) / 2) << shift;
                };
                return 0xFF000000 | pale(16) | pale(8) | pale(0);
            });
            out << "\n  wrong pixels marked red in " << file;
        }
        ADD_FAILURE() << out.str();
    }

private:
    const PixelCanvas& gamen_;
    std::string name_;
    std::vector<Pixel> wrong_;
    std::vector<std::string> messages_;
};

// Inside the region and clear of every edge and arc: grey. Outside the outer figure or inside
// the inner one and clear of every edge: white (arcs there are white on white).
void checkShading(const Scene& scene, PixelChecker& check)
{
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Point p{double(x), double(y)};
            if (nearEdges(scene.outer, p, kMargin) || nearEdges(scene.inner, p, kMargin))
                continue;
            const bool inRegion = inside(scene.outer, p) && !inside(scene.inner, p);
            if (!inRegion)
                check.expect({x, y}, QBColor(15), "outside the region");
            else if (!nearArcs(scene.outer, p, kMargin) && !nearArcs(scene.inner, p, kMargin))
                check.expect({x, y}, QBColor(7), "inside the region");
        }
}

// Along the bisector into the region: grey 3 px inside the arc and 3 px beyond it, and between
// them a white arc at the mark radius, one pixel across.
void checkArc(const PixelCanvas& gamen, PixelChecker& check, Point v, Point direction,
              double radius, const std::string& vertex)
{
    const Point near{v.x + (radius - kMargin) * direction.x,
                     v.y + (radius - kMargin) * direction.y};
    const Point far{v.x + (radius + kMargin) * direction.x, v.y + (radius + kMargin) * direction.y};
    check.expect(nearestPixel(near), QBColor(7), (vertex + ", inside its arc").c_str());
    check.expect(nearestPixel(far), QBColor(7), (vertex + ", beyond its arc").c_str());
    bool crossed = false;
    for (const Pixel& p : walk(near, far)) {
        const Rgb c = gamen.pixel(p.x, p.y);
        const double r = std::hypot(p.x - v.x, p.y - v.y);
        if (c == QBColor(15) && std::abs(r - radius) <= 1)
            crossed = true;
        else if (c != QBColor(7))
            check.expect(p, QBColor(7), (vertex + ", off the arc").c_str());
    }
    if (!crossed)
        check.fail(vertex + ": no white arc pixel at radius " + std::to_string(radius) +
                   " along the bisector");
}

void checkArcs(const Scene& scene, PixelChecker& check)
{
    for (std::size_t i = 0; i < scene.outer.vertices.size(); ++i)
        checkArc(scene.gamen, check, scene.outer.vertices[i], inwardBisector(scene.outer, i),
                 scene.outer.radii[i], "outer vertex " + std::to_string(i));
    for (std::size_t j = 0; j < scene.inner.vertices.size(); ++j) {
        const Point in = inwardBisector(scene.inner, j);
        checkArc(scene.gamen, check, scene.inner.vertices[j], {-in.x, -in.y}, scene.inner.radii[j],
                 "inner vertex " + std::to_string(j));
    }
}

// Direction of a screen vector in degrees counter-clockwise with y taken upward, in [0, 360).
double degrees(Point v)
{
    const double d = std::atan2(-v.y, v.x) * 180 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}

// Difference of two directions, folded into [0, 180].
double angleBetween(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

} // namespace

TEST(Scene, RegionIsGreyAndEverythingElseWhiteForEveryPair)
{
    for (int n = 4; n <= 8; ++n)
        for (int m = 3; m <= 7; ++m) {
            const Scene& scene = presetScene(n, m);
            PixelChecker check(scene.gamen, pairName(n, m));
            checkShading(scene, check);
        }
}

TEST(Scene, EveryAngleHasAWhiteArcAcrossTheGreyForEveryPair)
{
    for (int n = 4; n <= 8; ++n)
        for (int m = 3; m <= 7; ++m) {
            const Scene& scene = presetScene(n, m);
            PixelChecker check(scene.gamen, pairName(n, m));
            checkArcs(scene, check);
        }
}

// The region seed lies 40 px from outer vertex n - 1 along its bisector, the value left in
// bisectorAngle, and must land on grey inside the region.
TEST(Scene, RegionSeedFollowsTheLastOuterBisectorForEveryPair)
{
    for (int n = 4; n <= 8; ++n)
        for (int m = 3; m <= 7; ++m) {
            const Scene& scene = presetScene(n, m);
            const Point v = scene.outer.vertices[std::size_t(n - 1)];
            const Point in = inwardBisector(scene.outer, std::size_t(n - 1));
            EXPECT_LT(angleBetween(scene.state.bisectorAngle, degrees(in)), 0.1)
                << pairName(n, m) << ": bisectorAngle " << scene.state.bisectorAngle;
            const Pixel seed = nearestPixel({v.x + 40 * in.x, v.y + 40 * in.y});
            EXPECT_EQ(colourName(scene.gamen.pixel(seed.x, seed.y)), colourName(QBColor(7)))
                << pairName(n, m) << ": seed pixel (" << seed.x << ", " << seed.y << ")";
        }
}

TEST(Scene, StartUpRegionSeed)
{
    const Scene& scene = presetScene(4, 3);
    EXPECT_NEAR(scene.state.bisectorAngle, 244.6, 0.05);
    EXPECT_EQ(pointAlong(550, 50, 40, scene.state.bisectorAngle), std::make_pair(533, 86));
    EXPECT_EQ(colourName(scene.gamen.pixel(533, 86)), colourName(QBColor(7)));
}

TEST(Scene, CallersWidthIsRestoredAndFillLeftTransparentForEveryPair)
{
    for (int n = 4; n <= 8; ++n)
        for (int m = 3; m <= 7; ++m) {
            // The eraser's 25 px: the marks are still drawn 1 px wide (the arc checks above
            // fail on wider arcs), and the caller gets its width back.
            Scene scene = drawnPreset(n, m, 25);
            EXPECT_EQ(scene.gamen.DrawWidth(), 25) << pairName(n, m);
            EXPECT_EQ(scene.gamen.fillStyle(), FillStyle::Transparent) << pairName(n, m);
            EXPECT_EQ(colourName(scene.gamen.FillColor()), colourName(QBColor(7)))
                << pairName(n, m);
            PixelChecker check(scene.gamen, pairName(n, m) + " drawn with width 25 set");
            checkArcs(scene, check);
        }
}

/* A quadrilateral whose last vertex, at the top, has a 32 degree angle: its mark gets radius 40,
   the region seed distance, so the region's seed pixel (400, 60) lies on that mark's black arc when
   the region is filled, and the region stays white. The marks are shaded all the same.

            (400, 20)       apex 32 degrees, bisector straight down
               /\
              /  \
             /    \         inner triangle (400, 240), (375, 310), (425, 310)
            /  /\  \
           /  /__\  \
    (320, 300)      (480, 300)
            \      /
             \    /
            (400, 400)
*/
TEST(Scene, AcuteLastOuterVertexLeavesTheRegionUnshaded)
{
    Scene scene;
    FigureState& s = scene.state;
    s.outerCount = 4;
    s.innerCount = 3;
    const int outer[5][2] = {{320, 300}, {400, 400}, {480, 300}, {400, 20}, {320, 300}};
    const int inner[4][2] = {{400, 240}, {375, 310}, {425, 310}, {400, 240}};
    for (int i = 0; i < 5; ++i) {
        s.outer.x[i] = std::int16_t(outer[i][0]);
        s.outer.y[i] = std::int16_t(outer[i][1]);
    }
    for (int i = 0; i < 4; ++i) {
        s.inner.x[i] = std::int16_t(inner[i][0]);
        s.inner.y[i] = float(inner[i][1]);
    }
    scene.outer = outerPolygon(s, 30);
    scene.outer.radii[3] = 40;
    scene.inner = innerPolygon(s, 20);
    DrawAngleMarks(s, scene.gamen);

    EXPECT_EQ(s.outer.angle[3], 32);
    EXPECT_NEAR(s.bisectorAngle, 270, 1e-3);
    EXPECT_EQ(pointAlong(400, 20, 40, s.bisectorAngle), std::make_pair(400, 60));

    PixelChecker check(scene.gamen, "acute last outer vertex");
    // Clear of the edges and beyond every arc: white, inside the region as well.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Point p{double(x), double(y)};
            if (nearEdges(scene.outer, p, kMargin) || nearEdges(scene.inner, p, kMargin))
                continue;
            if (beyondArcs(scene.outer, p, kMargin) && beyondArcs(scene.inner, p, kMargin))
                check.expect({x, y}, QBColor(15), "beyond the arcs");
        }
    // Inside the arcs of the other outer vertices and of the inner ones: grey.
    for (std::size_t i = 0; i < 3; ++i) {
        const Point v = scene.outer.vertices[i];
        const Point in = inwardBisector(scene.outer, i);
        check.expect(nearestPixel({v.x + 27 * in.x, v.y + 27 * in.y}), QBColor(7),
                     "inside an outer arc");
    }
    for (std::size_t j = 0; j < 3; ++j) {
        const Point v = scene.inner.vertices[j];
        const Point in = inwardBisector(scene.inner, j);
        check.expect(nearestPixel({v.x - 17 * in.x, v.y - 17 * in.y}), QBColor(7),
                     "inside an inner arc");
    }
}

TEST(MarkGeometry, RadiusThresholds)
{
    struct Case {
        const char* name;
        double angle;
        int outer;
        int inner;
    };
    const Case cases[] = {
        {"an angle of 40 gets the small radius", 40, 30, 20},
        {"an angle of 39 gets the large radius", 39, 40, 30},
        {"the smallest preset outer angle", 74, 30, 20},
        {"the smallest preset inner-region angle", 207, 30, 20},
        {"a zero angle", 0, 40, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outerMarkRadius(c.angle), c.outer) << c.name;
        EXPECT_EQ(innerMarkRadius(c.angle), c.inner) << c.name;
    }
}

TEST(MarkGeometry, Bisector)
{
    struct Case {
        const char* name;
        double dirNext;
        double dirPrev;
        double expected;
    };
    const Case cases[] = {
        {"sweep not crossing 0: the plain mean", 10, 50, 30},
        {"sweep across 0 gets 180 added", 300, 20, 340},
        {"equal directions get 180 added", 90, 90, 270},
        {"a value above 360 is kept", 350, 20, 365},
        {"start-up outer vertex 3", 203.2104, 285.9545, 244.58245},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(bisector(c.dirNext, c.dirPrev), c.expected, 1e-9) << c.name;
}

TEST(MarkGeometry, PointAlong)
{
    struct Case {
        const char* name;
        double x, y, r, d;
        std::pair<int, int> expected;
    };
    // With the exact pi the last two would be (-1000, 0) and (0, -1000).
    const Case cases[] = {
        {"a tie in x goes to the even 2", 0.5, 0, 2, 0, {2, 0}},
        {"a tie in x goes to the even 4", 1.5, 0, 2, 0, {4, 0}},
        {"a tie in y goes to the even 2", 0, 2.5, 0, 0, {0, 2}},
        {"a negative tie goes to the even -2", -2.5, 0, 0, 0, {-2, 0}},
        {"90 degrees is up the screen", 100, 100, 10, 90, {100, 90}},
        {"270 degrees is down the screen", 100, 100, 10, 270, {100, 110}},
        {"pi = 3.14 misses 180 by 0.09 degrees", 0, 0, 1000, 180, {-1000, -2}},
        {"pi = 3.14 misses 90 by 0.05 degrees", 0, 0, 1000, 90, {1, -1000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pointAlong(c.x, c.y, c.r, c.d), c.expected) << c.name;
}

TEST(EdgeLines, UsedEdgesRunRoundEachFigureAndSparesAreParked)
{
    for (const FigureState& s : presetPairs()) {
        const int n = s.outerCount;
        const int m = s.innerCount;
        // Edges -1 to `last` of the figure with `count` corners at xs, ys.
        const auto check = [&](const char* figure, int count, int last, auto edgeOf, const auto& xs,
                               const auto& ys) {
            for (int i = -1; i <= last; ++i) {
                const auto e = edgeOf(s, i);
                ASSERT_EQ(e.has_value(), i >= 0 && i < count)
                    << pairName(n, m) << " " << figure << " " << i;
                if (!e)
                    continue;
                const int j = (i + 1) % count;
                EXPECT_EQ(e->x1, xs[i]) << pairName(n, m) << " " << figure << " " << i;
                EXPECT_EQ(e->y1, ys[i]) << pairName(n, m) << " " << figure << " " << i;
                EXPECT_EQ(e->x2, xs[j]) << pairName(n, m) << " " << figure << " " << i;
                EXPECT_EQ(e->y2, ys[j]) << pairName(n, m) << " " << figure << " " << i;
            }
        };
        check("outer", n, 8, outerEdge, s.outer.x, s.outer.y);
        check("inner", m, 7, innerEdge, s.inner.x, s.inner.y);
    }
}

TEST(EdgeLines, LastEdgesEndAtVertexZero)
{
    FigureState s;
    s.outerCount = 4;
    s.innerCount = 7;
    loadPresetFigures(s);
    const auto outer = outerEdge(s, 3);
    ASSERT_TRUE(outer);
    EXPECT_EQ((std::array{outer->x1, outer->y1, outer->x2, outer->y2}),
              (std::array{550.f, 50.f, 200.f, 200.f}));
    const auto inner = innerEdge(s, 6);
    ASSERT_TRUE(inner);
    EXPECT_EQ((std::array{inner->x1, inner->y1, inner->x2, inner->y2}),
              (std::array{450.f, 200.f, 375.f, 225.f}));
}
