#include "drawing/angle_marks.h"

#include "model/angles.h"

#include <cmath>

namespace {

// Palette indices: black is the construction colour and the flood-fill border, light grey the
// shading, white erases and is the colour the arcs keep.
constexpr int kBlack = 0;
constexpr int kGrey = 7;
constexpr int kWhite = 15;

constexpr double kMarkSeedDistance = 2;
constexpr double kRegionSeedDistance = 40;

// Edge k of each figure, from entry k to entry k + 1 (the closing entry for the last edge).
// Every drawing of an edge, in any colour, covers the same pixels.
void outerEdgeLine(PixelCanvas& gamen, const FigureState& s, int k, int colour)
{
    gamen.Line(s.outerX[k], s.outerY[k], s.outerX[k + 1], s.outerY[k + 1], QBColor(colour));
}

void innerEdgeLine(PixelCanvas& gamen, const FigureState& s, int k, int colour)
{
    gamen.Line(s.innerX[k], s.innerY[k], s.innerX[k + 1], s.innerY[k + 1], QBColor(colour));
}

// The mark's circle around vertex i, of the radius its angle gives.
void outerCircle(PixelCanvas& gamen, const FigureState& s, int i, int colour)
{
    gamen.Circle(s.outerX[i], s.outerY[i], outerMarkRadius(s.outerAngle[i]), QBColor(colour));
}

void innerCircle(PixelCanvas& gamen, const FigureState& s, int j, int colour)
{
    gamen.Circle(s.innerX[j], s.innerY[j], innerMarkRadius(s.innerAngle[j]), QBColor(colour));
}

// Paints light grey from the pixel outwards, up to black; a black seed pixel paints nothing.
void fillAt(PixelCanvas& gamen, std::pair<int, int> seed)
{
    gamen.setFillStyle(FillStyle::Solid);
    gamen.setFillColor(QBColor(kGrey));
    FloodFill(gamen.hDC(), seed.first, seed.second, QBColor(kBlack));
}

} // namespace

int outerMarkRadius(double angle)
{
    return angle < 40 ? 40 : 30;
}

int innerMarkRadius(double angle)
{
    return angle < 40 ? 30 : 20;
}

double bisector(double dirNext, double dirPrev)
{
    // Half of the counter-clockwise sweep from dirNext to dirPrev; a sweep across 0 degrees
    // gets 180 added. Values above 360 stay as they are.
    const double half = (dirNext + dirPrev) / 2;
    return dirNext < dirPrev ? half : half + 180;
}

std::pair<int, int> pointAlong(double x, double y, double r, double d)
{
    // y is subtracted: directions take y upward, the canvas's y grows downward. pi is 3.14 on
    // purpose, as in the directions themselves. std::nearbyint rounds to nearest, ties to even,
    // in the default rounding mode.
    const double radians = d * kPi / 180;
    return {int(std::nearbyint(x + r * std::cos(radians))),
            int(std::nearbyint(y - r * std::sin(radians)))};
}

void DrawAngleMarks(FigureState& state, PixelCanvas& gamen)
{
    CalcOuterAngles(state);
    CalcInnerAngles(state);

    const int n = state.outerCount;
    const int m = state.innerCount;
    const int callerWidth = gamen.DrawWidth();
    gamen.setDrawWidth(1);

    // Each mark: close off the vertex's sector with its two edges and a black circle, fill the
    // sector from a pixel 2 px along the bisector, then wipe the edges white again so that the
    // next vertex's sector is bounded only by its own edges. The circles stay black until the
    // region fill is done.
    for (int i = 0; i < n; ++i) {
        // Vertex 0 draws edge 0, then edge n - 1; the others edge i - 1, then edge i.
        const int first = i == 0 ? 0 : i - 1;
        const int second = i == 0 ? n - 1 : i;
        outerEdgeLine(gamen, state, first, kBlack);
        outerEdgeLine(gamen, state, second, kBlack);
        outerCircle(gamen, state, i, kBlack);
        // Stored first and read back, so both seed pixels follow the single-precision value.
        state.bisectorAngle = float(bisector(state.outerDirNext[i], state.outerDirPrev[i]));
        fillAt(gamen, pointAlong(state.outerX[i], state.outerY[i], kMarkSeedDistance,
                                 state.bisectorAngle));
        outerEdgeLine(gamen, state, first, kWhite);
        outerEdgeLine(gamen, state, second, kWhite);
        gamen.setFillStyle(FillStyle::Transparent);
    }

    // At an inner vertex the region lies outside the figure, so the bisector is turned round.
    // It stays in double precision and bisectorAngle keeps the last outer vertex's value.
    for (int j = 0; j < m; ++j) {
        const int first = j == 0 ? 0 : j - 1;
        const int second = j == 0 ? m - 1 : j;
        innerEdgeLine(gamen, state, first, kBlack);
        innerEdgeLine(gamen, state, second, kBlack);
        innerCircle(gamen, state, j, kBlack);
        const double outward = bisector(state.innerDirNext[j], state.innerDirPrev[j]) + 180;
        fillAt(gamen, pointAlong(state.innerX[j], state.innerY[j], kMarkSeedDistance, outward));
        innerEdgeLine(gamen, state, first, kWhite);
        innerEdgeLine(gamen, state, second, kWhite);
        gamen.setFillStyle(FillStyle::Transparent);
    }

    // Both figures' edges and every circle in black now close off the region around the marks.
    // Its region seed lies 40 px from outer vertex n - 1 along that vertex's bisector, about
    // 10 px beyond its 30 px arc.
    for (int k = 0; k < n; ++k)
        outerEdgeLine(gamen, state, k, kBlack);
    for (int k = 0; k < m; ++k)
        innerEdgeLine(gamen, state, k, kBlack);
    fillAt(gamen, pointAlong(state.outerX[n - 1], state.outerY[n - 1], kRegionSeedDistance,
                             state.bisectorAngle));
    gamen.setFillStyle(FillStyle::Transparent);

    // The circles turn into white arcs across the grey; outside the region they are white on
    // white. The edges end up white under the edge line objects.
    for (int i = 0; i < n; ++i) {
        outerCircle(gamen, state, i, kWhite);
        outerEdgeLine(gamen, state, i, kWhite);
    }
    for (int j = 0; j < m; ++j) {
        innerCircle(gamen, state, j, kWhite);
        innerEdgeLine(gamen, state, j, kWhite);
    }

    gamen.setDrawWidth(callerWidth);
}
