#include "model/angles.h"
#include "model/figure_state.h"
#include "model/preset_figures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The counts must be set before the load, because loadPresetFigures picks each figure by its
// count. A count outside 4 to 8 (outer) or 3 to 7 (inner) leaves that figure's arrays unfilled.
FigureState loaded(int outerCount, int innerCount)
{
    FigureState s;
    s.outerCount = std::int16_t(outerCount);
    s.innerCount = std::int16_t(innerCount);
    loadPresetFigures(s);
    return s;
}

// Labels a failure inside the nested count loops, where the line alone would not tell which pair
// of figures failed.
std::string pairName(int n, int m)
{
    return "outer " + std::to_string(n) + ", inner " + std::to_string(m);
}

// Twice the signed area of triangle a, b, c with y taken upward: positive when a, b, c turn
// counter-clockwise as seen on the screen.
double turn(double ax, double ay, double bx, double by, double cx, double cy)
{
    // Both vertical differences are taken as first minus second, which flips the downward y axis.
    // For (200, 200), (250, 400), (650, 400) this is 50 * -200 - (-200 * 450) = 80000, a
    // counter-clockwise turn. Three points on one line give 0.
    return (bx - ax) * (ay - cy) - (ay - by) * (cx - ax);
}

} // namespace

TEST(PresetFigures, StartUpFigures)
{
    const FigureState s = loaded(4, 3);
    const std::vector<std::pair<int, int>> outer{{200, 200}, {250, 400}, {650, 400}, {550, 50}};
    const std::vector<std::pair<int, int>> inner{{425, 200}, {350, 325}, {500, 325}};
    for (std::size_t i = 0; i < outer.size(); ++i) {
        EXPECT_EQ(s.outer.x[i], outer[i].first) << "outer vertex " << i;
        EXPECT_EQ(s.outer.y[i], outer[i].second) << "outer vertex " << i;
    }
    for (std::size_t i = 0; i < inner.size(); ++i) {
        EXPECT_EQ(s.inner.x[i], inner[i].first) << "inner vertex " << i;
        // The inner y values are compared as float; whole coordinates of this size are exact in a
        // float, so plain equality holds.
        EXPECT_EQ(s.inner.y[i], float(inner[i].second)) << "inner vertex " << i;
    }
}

TEST(PresetFigures, OctagonIsTheHeptagonWithOneMoreVertex)
{
    const FigureState seven = loaded(7, 3);
    const FigureState eight = loaded(8, 3);
    // Stops at vertex 6 because entry 7 means different things in the two figures: the closing
    // copy of vertex 0 in the heptagon, a real vertex in the octagon.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(eight.outer.x[i], seven.outer.x[i]) << "vertex " << i;
        EXPECT_EQ(eight.outer.y[i], seven.outer.y[i]) << "vertex " << i;
    }
    EXPECT_EQ(eight.outer.x[7], 550);
    EXPECT_EQ(eight.outer.y[7], 50);
}

TEST(PresetFigures, ClosingEntryRepeatsVertexZeroForEveryPair)
{
    for (int n = 4; n <= 8; ++n)
        for (int m = 3; m <= 7; ++m) {
            // A figure with n vertices fills entries 0 to n, so the arrays need room for one more
            // entry than the largest count.
            const FigureState s = loaded(n, m);
            EXPECT_EQ(s.outer.x[n], s.outer.x[0]) << pairName(n, m);
            EXPECT_EQ(s.outer.y[n], s.outer.y[0]) << pairName(n, m);
            EXPECT_EQ(s.inner.x[m], s.inner.x[0]) << pairName(n, m);
            EXPECT_EQ(s.inner.y[m], s.inner.y[0]) << pairName(n, m);
        }
    // The largest figures use the last entry of each array.
    const FigureState s = loaded(8, 7);
    // Literal coordinates catch what the loop above would pass: vertex 0 and its copy being wrong
    // in the same way.
    EXPECT_EQ(s.outer.x[8], 400);
    EXPECT_EQ(s.outer.y[8], 25);
    EXPECT_EQ(s.inner.x[7], 375);
    EXPECT_EQ(s.inner.y[7], 225.0f);
}

TEST(PresetFigures, EntriesAboveTheCountKeepWhatALargerFigureLeft)
{
    FigureState s = loaded(6, 7);
    // The counts are changed on the same state instead of calling loaded() again, which would
    // start from a new one and lose the leftovers. The hexagon filled outer entries 0 to 6 and the
    // heptagon inner entries 0 to 7; the pentagon rewrites 0 to 5 and the triangle 0 to 3.
    s.outerCount = 5;
    s.innerCount = 3;
    loadPresetFigures(s);
    // Pentagon and triangle with their closing copies...
    EXPECT_EQ(s.outer.x[5], 225);
    EXPECT_EQ(s.outer.y[5], 100);
    EXPECT_EQ(s.inner.x[3], 425);
    EXPECT_EQ(s.inner.y[3], 200.0f);
    // ...and above them the hexagon's closing copy and the heptagon's last vertices.
    EXPECT_EQ(s.outer.x[6], 425);
    EXPECT_EQ(s.outer.y[6], 50);
    EXPECT_EQ(s.inner.x[4], 500);
    EXPECT_EQ(s.inner.y[4], 325.0f);
    EXPECT_EQ(s.inner.x[6], 450);
    EXPECT_EQ(s.inner.y[6], 200.0f);
    EXPECT_EQ(s.inner.x[7], 375);
    EXPECT_EQ(s.inner.y[7], 225.0f);
}

TEST(PresetFigures, CountOutOfRangeLeavesThatFigureAlone)
{
    struct Case {
        const char* name;
        int outerCount;
        int innerCount;
        bool outerReloaded;
        bool innerReloaded;
    };
    // Each case puts one count just outside its range and keeps the other valid, which shows that
    // the two figures are loaded independently: a bad count for one does not stop the other.
    const Case cases[] = {
        {"outer count 3 keeps the outer arrays", 3, 4, false, true},
        {"outer count 9 keeps the outer arrays", 9, 4, false, true},
        {"inner count 2 keeps the inner arrays", 5, 2, true, false},
        {"inner count 8 keeps the inner arrays", 5, 8, true, false},
    };
    for (const Case& c : cases) {
        // Starts from the largest figures, so that a reload with a smaller valid count changes
        // coordinates and can be told from no reload.
        FigureState s = loaded(8, 7);
        const FigureState before = s;
        s.outerCount = std::int16_t(c.outerCount);
        s.innerCount = std::int16_t(c.innerCount);
        loadPresetFigures(s);
        // Whole arrays are compared, leftovers included: one differing entry counts as a reload,
        // and an expected false demands that no coordinate changed.
        EXPECT_EQ(s.outer.x != before.outer.x || s.outer.y != before.outer.y, c.outerReloaded)
            << c.name;
        EXPECT_EQ(s.inner.x != before.inner.x || s.inner.y != before.inner.y, c.innerReloaded)
            << c.name;
    }
}

// The drawing relies on this: the arcs and the region fill assume a ring between two convex,
// counter-clockwise figures with no vertical edge.
TEST(PresetFigures, EveryPairIsAConvexRingWithoutVerticalEdges)
{
    for (int n = 4; n <= 8; ++n)
        for (int m = 3; m <= 7; ++m) {
            const FigureState s = loaded(n, m);
            for (int i = 0; i < n; ++i) {
                // The remainder wraps to vertex 0 without using the closing entry. In a
                // quadrilateral, i = 3 gives j = 0 and k = 1, so the last edge and the corner at
                // vertex 0 are covered too.
                const int j = (i + 1) % n;
                const int k = (i + 2) % n;
                EXPECT_NE(s.outer.x[i], s.outer.x[j]) << pairName(n, m) << " outer edge " << i;
                EXPECT_GT(turn(s.outer.x[i], s.outer.y[i], s.outer.x[j], s.outer.y[j], s.outer.x[k],
                               s.outer.y[k]),
                          0)
                    << pairName(n, m) << " outer vertex " << j;
                // A point on the left of each edge of a convex counter-clockwise figure lies
                // inside it. The strict comparison also rejects an inner vertex that touches an
                // outer edge.
                for (int v = 0; v < m; ++v)
                    EXPECT_GT(turn(s.outer.x[i], s.outer.y[i], s.outer.x[j], s.outer.y[j],
                                   s.inner.x[v], s.inner.y[v]),
                              0)
                        << pairName(n, m) << " inner vertex " << v << " vs outer edge " << i;
            }
            for (int i = 0; i < m; ++i) {
                const int j = (i + 1) % m;
                const int k = (i + 2) % m;
                EXPECT_NE(s.inner.x[i], s.inner.x[j]) << pairName(n, m) << " inner edge " << i;
                EXPECT_GT(turn(s.inner.x[i], s.inner.y[i], s.inner.x[j], s.inner.y[j], s.inner.x[k],
                               s.inner.y[k]),
                          0)
                    << pairName(n, m) << " inner vertex " << j;
            }
        }
}

TEST(AngleSumCaption, EveryPairOfCounts)
{
    // Indexed by n + m, from 7 to 15.
    const char* const expected[] = {" 1260", " 1440", " 1620", " 1800", " 1980",
                                    " 2160", " 2340", " 2520", " 2700"};
    for (int n = 4; n <= 8; ++n)
        for (int m = 3; m <= 7; ++m) {
            EXPECT_EQ(angleSumCaption(std::int16_t(n), std::int16_t(m)), expected[n + m - 7])
                << pairName(n, m);
            EXPECT_EQ(angleSum(std::int16_t(n), std::int16_t(m)), (n + m) * 180) << pairName(n, m);
        }
}

// The expected values are the arctangent of the slope's size times 180 / 3.14, placed by quadrant:
// t, 180 - t, 180 + t or 360 - t. The short pi makes t slightly too large, so near the vertical it
// passes 90 and directions there are out of order: steeply up and right gives 90.0437, steeply up
// and left 89.9563. Replacing 3.14 with a more exact pi would change these results.
TEST(EdgeDirection, SignCases)
{
    struct Case {
        const char* name;
        double dx;
        // Positive means up on the screen, the opposite sign of a difference in stored y. The
        // tests pass -1 as the third argument, a value outside the expected directions, so a
        // fallback to it would show.
        double up;
        double expected;
    };
    // Expected values use pi = 3.14: 45 degrees comes out as 45.0228.
    const Case cases[] = {
        {"right is exactly 0", 5, 0, 0},
        {"straight up is exactly 90", 0, 5, 90},
        {"left is exactly 180", -5, 0, 180},
        {"straight down is exactly 270", 0, -5, 270},
        {"up and right", 1, 1, 45.022824653},
        {"steeply up and right passes 90", 1, 30000, 90.043738479},
        {"up and left", -1, 1, 134.977175347},
        {"steeply up and left falls below 90", -1, 30000, 89.956261521},
        {"down and left", -1, -1, 225.022824653},
        {"steeply down and left passes 270", -1, -30000, 270.043738479},
        {"down and right", 1, -1, 314.977175347},
        {"steeply down and right falls below 270", 1, -30000, 269.956261521},
        {"3-4-5 triangle shows pi = 3.14", 3, 4, 53.157050713},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(edgeDirection(c.dx, c.up, -1), c.expected, 1e-8) << c.name;
    // The whole-number cases must be exact, not merely near.
    EXPECT_EQ(edgeDirection(5, 0, -1), 0.0);
    EXPECT_EQ(edgeDirection(0, 5, -1), 90.0);
    EXPECT_EQ(edgeDirection(-5, 0, -1), 180.0);
    EXPECT_EQ(edgeDirection(0, -5, -1), 270.0);
}

TEST(EdgeDirection, CoincidentPointsKeepTheStoredDirection)
{
    // With no length there is no direction, and the third argument comes back unchanged.
    EXPECT_EQ(edgeDirection(0, 0, 123.25), 123.25);
    EXPECT_EQ(edgeDirection(0, 0, 0), 0.0);

    // Through the figure procedures: vertex 2 moved onto vertex 1.
    FigureState s = loaded(5, 4);
    // Edge 1 to 2 now has no length. It is seen from both ends, as dirNext[1] and dirPrev[2], so
    // both must keep their old values. The four stored numbers differ so that a mix-up between
    // ends or figures would show.
    s.outer.x[2] = s.outer.x[1];
    s.outer.y[2] = s.outer.y[1];
    s.outer.dirNext[1] = 11.5;
    s.outer.dirPrev[2] = 22.5;
    s.inner.x[2] = s.inner.x[1];
    s.inner.y[2] = s.inner.y[1];
    s.inner.dirNext[1] = 33.5;
    s.inner.dirPrev[2] = 44.5;
    // The stored directions are input as well as output here: a zero-length edge leaves whatever
    // was there before the call.
    CalcOuterAngles(s);
    CalcInnerAngles(s);
    EXPECT_EQ(s.outer.dirNext[1], 11.5);
    EXPECT_EQ(s.outer.dirPrev[2], 22.5);
    EXPECT_EQ(s.inner.dirNext[1], 33.5);
    EXPECT_EQ(s.inner.dirPrev[2], 44.5);
}

// The rule takes dirPrev - dirNext, adds 360 if that is negative, and rounds halves up. 10.5 - 350
// = -339.5 becomes 20.5 and then 21. Since the wrap comes before the rounding, 0 - 0.25 becomes
// 359.75 and ends as 360, not 0, so results run from 0 to 360 inclusive.
TEST(AngleRule, WholeDegreesOfTheCounterClockwiseSweep)
{
    struct Case {
        const char* name;
        double dirPrev;
        double dirNext;
        double expected;
    };
    const Case cases[] = {
        {"positive difference rounds down below a half", 100.49, 0, 100},
        {"positive difference, an exact half goes up", 100.5, 0, 101},
        {"equal directions give 0", 42, 42, 0},
        {"a half just above 0", 0.5, 0, 1},
        {"negative difference wraps through 360", 10, 350, 20},
        {"negative difference, an exact half goes up", 10.5, 350, 21},
        {"a tiny negative difference gives 360", 0, 0.25, 360},
        {"the largest negative difference gives 1", 0, 359.5, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(angleRule(c.dirPrev, c.dirNext), c.expected) << c.name;
}

TEST(Angles, StartUpDirections)
{
    FigureState s = loaded(4, 3);
    // Both calculations must come before the table below, which copies the directions out of the
    // state when it is built.
    CalcOuterAngles(s);
    CalcInnerAngles(s);
    struct Case {
        const char* name;
        double actual;
        double expected;
        double tolerance;
    };
    // From (200, 200) to (250, 400) the slope is 4, whose arctangent with the short pi is 76.0023,
    // and 360 - 76.0023 = 283.9977. At inner vertex 0 the directions differ by 61.8676, the corner
    // inside the triangle; the region takes the rest, 298.1324, rounded to 298.
    const Case cases[] = {
        {"outer vertex 0 toward vertex 1", s.outer.dirNext[0], 283.9977, 1e-4},
        {"outer vertex 0 toward vertex 3", s.outer.dirPrev[0], 23.2104, 1e-4},
        {"outer vertex 1 along the bottom edge, rightward", s.outer.dirNext[1], 0, 0},
        {"outer vertex 1 toward vertex 0", s.outer.dirPrev[1], 103.9977, 1e-4},
        {"outer vertex 2 along the bottom edge, leftward", s.outer.dirPrev[2], 180, 0},
        {"inner vertex 0 toward vertex 1", s.inner.dirNext[0], 239.0662, 1e-4},
        {"inner vertex 0 toward vertex 2", s.inner.dirPrev[0], 300.9338, 1e-4},
        {"inner vertex 1 along the bottom edge, rightward", s.inner.dirNext[1], 0, 0},
        {"inner vertex 2 along the bottom edge, leftward", s.inner.dirPrev[2], 180, 0},
        {"region angle at inner vertex 0", s.inner.angle[0], 298, 0},
    };
    // A tolerance of 0 demands exact equality, which the horizontal edges and the rounded angle
    // meet.
    for (const Case& c : cases)
        EXPECT_NEAR(c.actual, c.expected, c.tolerance) << c.name;
}

TEST(Angles, EveryPresetFigure)
{
    struct Case {
        const char* name;
        bool outer;
        int count;
        std::vector<double> angles;
    };
    // Whole degrees need not add up to the exact sum: the hexagon gives 719, not 720.
    const Case cases[] = {
        {"outer 4", true, 4, {99, 104, 74, 83}},
        {"outer 5", true, 5, {95, 104, 102, 119, 120}},
        {"outer 6", true, 6, {121, 124, 103, 145, 111, 115}},
        {"outer 7", true, 7, {115, 142, 135, 117, 141, 119, 130}},
        {"outer 8", true, 8, {137, 142, 135, 117, 141, 119, 151, 138}},
        {"inner 3, outside the triangle", false, 3, {298, 301, 301}},
        {"inner 4, outside the quadrilateral", false, 4, {277, 281, 252, 270}},
        {"inner 5, outside the pentagon", false, 5, {262, 233, 243, 270, 252}},
        {"inner 6, outside the hexagon", false, 6, {233, 243, 225, 236, 259, 243}},
        {"inner 7, outside the heptagon", false, 7, {233, 243, 225, 207, 225, 255, 232}},
    };
    for (const Case& c : cases) {
        // The figure not under test gets its smallest valid count; its angles are computed as well
        // but not compared.
        FigureState s = c.outer ? loaded(c.count, 3) : loaded(4, c.count);
        CalcOuterAngles(s);
        CalcInnerAngles(s);
        const auto& angles = c.outer ? s.outer.angle : s.inner.angle;
        for (std::size_t i = 0; i < c.angles.size(); ++i)
            EXPECT_EQ(angles[i], c.angles[i]) << c.name << ", vertex " << i;
    }
}

TEST(Angles, EntriesFromTheCountUpwardAreNotWritten)
{
    FigureState s = loaded(4, 3);
    // Filling starts at the count, so it includes the closing entry: that entry holds coordinates,
    // but no directions or angle are computed for it. A stray write would show, as -1 is neither a
    // direction nor an angle.
    for (std::size_t i = 4; i < s.outer.dirNext.size(); ++i)
        s.outer.dirNext[i] = s.outer.dirPrev[i] = -1;
    // The outer angles are walked by their own size, so this does not depend on that array being
    // as long as the direction arrays.
    for (std::size_t i = 4; i < s.outer.angle.size(); ++i)
        s.outer.angle[i] = -1;
    for (std::size_t i = 3; i < s.inner.dirNext.size(); ++i)
        s.inner.dirNext[i] = s.inner.dirPrev[i] = s.inner.angle[i] = -1;
    CalcOuterAngles(s);
    CalcInnerAngles(s);
    for (std::size_t i = 4; i < s.outer.dirNext.size(); ++i) {
        EXPECT_EQ(s.outer.dirNext[i], -1) << "outer entry " << i;
        EXPECT_EQ(s.outer.dirPrev[i], -1) << "outer entry " << i;
    }
    for (std::size_t i = 4; i < s.outer.angle.size(); ++i)
        EXPECT_EQ(s.outer.angle[i], -1) << "outer angle " << i;
    for (std::size_t i = 3; i < s.inner.dirNext.size(); ++i) {
        EXPECT_EQ(s.inner.dirNext[i], -1) << "inner entry " << i;
        EXPECT_EQ(s.inner.dirPrev[i], -1) << "inner entry " << i;
        EXPECT_EQ(s.inner.angle[i], -1) << "inner angle " << i;
    }
}

// Vertex 0 takes its previous neighbour from the closing entry and the last vertex its next one:
// a closing entry that differed from vertex 0 would show in both directions.
TEST(Angles, LastEdgeRunsThroughTheClosingEntry)
{
    FigureState s = loaded(4, 3);
    // Changes x in the copy alone, leaving vertex 0 at (200, 200). With the copy intact,
    // dirPrev[0] would be 23.2104; the 20.5665 below shows that the closing entry is used as the
    // position of vertex 0 on this edge. Code that moves vertex 0 must therefore update the copy
    // before the angles are calculated.
    s.outer.x[4] = 150; // not a copy of vertex 0 any more
    s.inner.x[3] = 450;
    CalcOuterAngles(s);
    CalcInnerAngles(s);
    // From (150, 200) toward (550, 50), and from (550, 50) toward (150, 200).
    EXPECT_NEAR(s.outer.dirPrev[0], 20.5665, 1e-4);
    // The same edge seen from its other end, so the direction is 180 degrees further round:
    // 20.5665 + 180.
    EXPECT_NEAR(s.outer.dirNext[3], 200.5665, 1e-4);
    // From (450, 200) toward (500, 325), and from (500, 325) toward (450, 200).
    EXPECT_NEAR(s.inner.dirPrev[0], 291.7668, 1e-4);
    EXPECT_NEAR(s.inner.dirNext[2], 111.7668, 1e-4);
}
