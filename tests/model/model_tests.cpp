#include "model/angles.h"
#include "model/figure_state.h"
#include "model/preset_figures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

FigureState loaded(int outerCount, int innerCount)
{
    FigureState s;
    s.outerCount = std::int16_t(outerCount);
    s.innerCount = std::int16_t(innerCount);
    loadPresetFigures(s);
    return s;
}

std::string pairName(int n, int m)
{
    return "outer " + std::to_string(n) + ", inner " + std::to_string(m);
}

// Twice the signed area of triangle a, b, c with y taken upward: positive when a, b, c turn
// counter-clockwise as seen on the screen.
double turn(double ax, double ay, double bx, double by, double cx, double cy)
{
    return (bx - ax) * (ay - cy) - (ay - by) * (cx - ax);
}

} // namespace

TEST(PresetFigures, StartUpFigures)
{
    const FigureState s = loaded(4, 3);
    const std::vector<std::pair<int, int>> outer{{200, 200}, {250, 400}, {650, 400}, {550, 50}};
    const std::vector<std::pair<int, int>> inner{{425, 200}, {350, 325}, {500, 325}};
    for (std::size_t i = 0; i < outer.size(); ++i) {
        EXPECT_EQ(s.outerX[i], outer[i].first) << "outer vertex " << i;
        EXPECT_EQ(s.outerY[i], outer[i].second) << "outer vertex " << i;
    }
    for (std::size_t i = 0; i < inner.size(); ++i) {
        EXPECT_EQ(s.innerX[i], inner[i].first) << "inner vertex " << i;
        EXPECT_EQ(s.innerY[i], float(inner[i].second)) << "inner vertex " << i;
    }
}

TEST(PresetFigures, OctagonIsTheHeptagonWithOneMoreVertex)
{
    const FigureState seven = loaded(7, 3);
    const FigureState eight = loaded(8, 3);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(eight.outerX[i], seven.outerX[i]) << "vertex " << i;
        EXPECT_EQ(eight.outerY[i], seven.outerY[i]) << "vertex " << i;
    }
    EXPECT_EQ(eight.outerX[7], 550);
    EXPECT_EQ(eight.outerY[7], 50);
}

TEST(PresetFigures, ClosingEntryRepeatsVertexZeroForEveryPair)
{
    for (int n = 4; n <= 8; ++n)
        for (int m = 3; m <= 7; ++m) {
            const FigureState s = loaded(n, m);
            EXPECT_EQ(s.outerX[n], s.outerX[0]) << pairName(n, m);
            EXPECT_EQ(s.outerY[n], s.outerY[0]) << pairName(n, m);
            EXPECT_EQ(s.innerX[m], s.innerX[0]) << pairName(n, m);
            EXPECT_EQ(s.innerY[m], s.innerY[0]) << pairName(n, m);
        }
    // The largest figures use the last entry of each array.
    const FigureState s = loaded(8, 7);
    EXPECT_EQ(s.outerX[8], 400);
    EXPECT_EQ(s.outerY[8], 25);
    EXPECT_EQ(s.innerX[7], 375);
    EXPECT_EQ(s.innerY[7], 225.0f);
}

TEST(PresetFigures, EntriesAboveTheCountKeepWhatALargerFigureLeft)
{
    FigureState s = loaded(6, 7);
    s.outerCount = 5;
    s.innerCount = 3;
    loadPresetFigures(s);
    // Pentagon and triangle with their closing copies...
    EXPECT_EQ(s.outerX[5], 225);
    EXPECT_EQ(s.outerY[5], 100);
    EXPECT_EQ(s.innerX[3], 425);
    EXPECT_EQ(s.innerY[3], 200.0f);
    // ...and above them the hexagon's closing copy and the heptagon's last vertices.
    EXPECT_EQ(s.outerX[6], 425);
    EXPECT_EQ(s.outerY[6], 50);
    EXPECT_EQ(s.innerX[4], 500);
    EXPECT_EQ(s.innerY[4], 325.0f);
    EXPECT_EQ(s.innerX[6], 450);
    EXPECT_EQ(s.innerY[6], 200.0f);
    EXPECT_EQ(s.innerX[7], 375);
    EXPECT_EQ(s.innerY[7], 225.0f);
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
    const Case cases[] = {
        {"outer count 3 keeps the outer arrays", 3, 4, false, true},
        {"outer count 9 keeps the outer arrays", 9, 4, false, true},
        {"inner count 2 keeps the inner arrays", 5, 2, true, false},
        {"inner count 8 keeps the inner arrays", 5, 8, true, false},
    };
    for (const Case& c : cases) {
        FigureState s = loaded(8, 7);
        const FigureState before = s;
        s.outerCount = std::int16_t(c.outerCount);
        s.innerCount = std::int16_t(c.innerCount);
        loadPresetFigures(s);
        EXPECT_EQ(s.outerX != before.outerX || s.outerY != before.outerY, c.outerReloaded)
            << c.name;
        EXPECT_EQ(s.innerX != before.innerX || s.innerY != before.innerY, c.innerReloaded)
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
                const int j = (i + 1) % n;
                const int k = (i + 2) % n;
                EXPECT_NE(s.outerX[i], s.outerX[j]) << pairName(n, m) << " outer edge " << i;
                EXPECT_GT(turn(s.outerX[i], s.outerY[i], s.outerX[j], s.outerY[j], s.outerX[k],
                               s.outerY[k]),
                          0)
                    << pairName(n, m) << " outer vertex " << j;
                for (int v = 0; v < m; ++v)
                    EXPECT_GT(turn(s.outerX[i], s.outerY[i], s.outerX[j], s.outerY[j], s.innerX[v],
                                   s.innerY[v]),
                              0)
                        << pairName(n, m) << " inner vertex " << v << " vs outer edge " << i;
            }
            for (int i = 0; i < m; ++i) {
                const int j = (i + 1) % m;
                const int k = (i + 2) % m;
                EXPECT_NE(s.innerX[i], s.innerX[j]) << pairName(n, m) << " inner edge " << i;
                EXPECT_GT(turn(s.innerX[i], s.innerY[i], s.innerX[j], s.innerY[j], s.innerX[k],
                               s.innerY[k]),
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
        for (int m = 3; m <= 7; ++m)
            EXPECT_EQ(angleSumCaption(std::int16_t(n), std::int16_t(m)), expected[n + m - 7])
                << pairName(n, m);
}

TEST(EdgeDirection, SignCases)
{
    struct Case {
        const char* name;
        double dx;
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
    EXPECT_EQ(edgeDirection(0, 0, 123.25), 123.25);
    EXPECT_EQ(edgeDirection(0, 0, 0), 0.0);

    // Through the figure procedures: vertex 2 moved onto vertex 1.
    FigureState s = loaded(5, 4);
    s.outerX[2] = s.outerX[1];
    s.outerY[2] = s.outerY[1];
    s.outerDirNext[1] = 11.5;
    s.outerDirPrev[2] = 22.5;
    s.innerX[2] = s.innerX[1];
    s.innerY[2] = s.innerY[1];
    s.innerDirNext[1] = 33.5;
    s.innerDirPrev[2] = 44.5;
    CalcOuterAngles(s);
    CalcInnerAngles(s);
    EXPECT_EQ(s.outerDirNext[1], 11.5);
    EXPECT_EQ(s.outerDirPrev[2], 22.5);
    EXPECT_EQ(s.innerDirNext[1], 33.5);
    EXPECT_EQ(s.innerDirPrev[2], 44.5);
}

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
    CalcOuterAngles(s);
    CalcInnerAngles(s);
    struct Case {
        const char* name;
        double actual;
        double expected;
        double tolerance;
    };
    const Case cases[] = {
        {"outer vertex 0 toward vertex 1", s.outerDirNext[0], 283.9977, 1e-4},
        {"outer vertex 0 toward vertex 3", s.outerDirPrev[0], 23.2104, 1e-4},
        {"outer vertex 1 along the bottom edge, rightward", s.outerDirNext[1], 0, 0},
        {"outer vertex 1 toward vertex 0", s.outerDirPrev[1], 103.9977, 1e-4},
        {"outer vertex 2 along the bottom edge, leftward", s.outerDirPrev[2], 180, 0},
        {"inner vertex 0 toward vertex 1", s.innerDirNext[0], 239.0662, 1e-4},
        {"inner vertex 0 toward vertex 2", s.innerDirPrev[0], 300.9338, 1e-4},
        {"inner vertex 1 along the bottom edge, rightward", s.innerDirNext[1], 0, 0},
        {"inner vertex 2 along the bottom edge, leftward", s.innerDirPrev[2], 180, 0},
        {"region angle at inner vertex 0", s.innerAngle[0], 298, 0},
    };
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
        FigureState s = c.outer ? loaded(c.count, 3) : loaded(4, c.count);
        CalcOuterAngles(s);
        CalcInnerAngles(s);
        const auto& angles = c.outer ? s.outerAngle : s.innerAngle;
        for (std::size_t i = 0; i < c.angles.size(); ++i)
            EXPECT_EQ(angles[i], c.angles[i]) << c.name << ", vertex " << i;
    }
}

TEST(Angles, EntriesFromTheCountUpwardAreNotWritten)
{
    FigureState s = loaded(4, 3);
    for (std::size_t i = 4; i < s.outerDirNext.size(); ++i)
        s.outerDirNext[i] = s.outerDirPrev[i] = -1;
    for (std::size_t i = 4; i < s.outerAngle.size(); ++i)
        s.outerAngle[i] = -1;
    for (std::size_t i = 3; i < s.innerDirNext.size(); ++i)
        s.innerDirNext[i] = s.innerDirPrev[i] = s.innerAngle[i] = -1;
    CalcOuterAngles(s);
    CalcInnerAngles(s);
    for (std::size_t i = 4; i < s.outerDirNext.size(); ++i) {
        EXPECT_EQ(s.outerDirNext[i], -1) << "outer entry " << i;
        EXPECT_EQ(s.outerDirPrev[i], -1) << "outer entry " << i;
    }
    for (std::size_t i = 4; i < s.outerAngle.size(); ++i)
        EXPECT_EQ(s.outerAngle[i], -1) << "outer angle " << i;
    for (std::size_t i = 3; i < s.innerDirNext.size(); ++i) {
        EXPECT_EQ(s.innerDirNext[i], -1) << "inner entry " << i;
        EXPECT_EQ(s.innerDirPrev[i], -1) << "inner entry " << i;
        EXPECT_EQ(s.innerAngle[i], -1) << "inner angle " << i;
    }
}

// Vertex 0 takes its previous neighbour from the closing entry and the last vertex its next one:
// a closing entry that differed from vertex 0 would show in both directions.
TEST(Angles, LastEdgeRunsThroughTheClosingEntry)
{
    FigureState s = loaded(4, 3);
    s.outerX[4] = 150; // not a copy of vertex 0 any more
    s.innerX[3] = 450;
    CalcOuterAngles(s);
    CalcInnerAngles(s);
    // From (150, 200) toward (550, 50), and from (550, 50) toward (150, 200).
    EXPECT_NEAR(s.outerDirPrev[0], 20.5665, 1e-4);
    EXPECT_NEAR(s.outerDirNext[3], 200.5665, 1e-4);
    // From (450, 200) toward (500, 325), and from (500, 325) toward (450, 200).
    EXPECT_NEAR(s.innerDirPrev[0], 291.7668, 1e-4);
    EXPECT_NEAR(s.innerDirNext[2], 111.7668, 1e-4);
}
