#include "drawing/angle_marks.h"

#include "canvas/palette.h"
#include "model/angles.h"

#include <cmath>

namespace {

constexpr double kMarkSeedDistance = 2;
constexpr double kRegionSeedDistance = 40;

// Mark radii: below 40 degrees, and from 40 up.
struct MarkRadii {
    int acute;
    int other;
};

constexpr MarkRadii kOuterMarks{40, 30};
constexpr MarkRadii kInnerMarks{30, 20};

int markRadius(double angle, MarkRadii radii)
{
    return angle < 40 ? radii.acute : radii.other;
}

// One figure as the marks see it.
template <typename P> struct Figure {
    const P& polygon;
    int count;
    MarkRadii radii;

    // Edge k, from entry k to entry k + 1 (the closing entry for the last edge). Every drawing
    // of an edge, in any colour, covers the same pixels.
    void edgeLine(PixelCanvas& gamen, int k, Rgb colour) const
    {
        gamen.Line(polygon.x[k], polygon.y[k], polygon.x[k + 1], polygon.y[k + 1], colour);
    }

    // The mark's circle around vertex i, of the radius its angle gives.
    void circle(PixelCanvas& gamen, int i, Rgb colour) const
    {
        gamen.Circle(polygon.x[i], polygon.y[i], markRadius(polygon.angle[i], radii), colour);
    }
};

template <typename P> Figure(const P&, int, MarkRadii) -> Figure<P>;

// Paints the shading from the pixel outwards, up to ink; a seed pixel in ink paints nothing.
void fillAt(PixelCanvas& gamen, std::pair<int, int> seed)
{
    gamen.setFillStyle(FillStyle::Solid);
    gamen.setFillColor(palette::shading);
    FloodFill(gamen.hDC(), seed.first, seed.second, palette::ink);
}

// Each mark: close off the vertex's sector with its two edges and a circle in ink, fill the
// sector from a pixel 2 px along the direction `seedDirection(i)` gives, then wipe the edges
// with paper again so that the next vertex's sector is bounded only by its own edges. The
// circles stay in ink until the region fill is done.
template <typename P, typename SeedDirection>
void drawMarks(PixelCanvas& gamen, const Figure<P>& figure, SeedDirection seedDirection)
{
    const int count = figure.count;
    for (int i = 0; i < count; ++i) {
        // Vertex 0 draws edge 0, then edge count - 1; the others edge i - 1, then edge i.
        const int first = i == 0 ? 0 : i - 1;
        const int second = i == 0 ? count - 1 : i;
        figure.edgeLine(gamen, first, palette::ink);
        figure.edgeLine(gamen, second, palette::ink);
        figure.circle(gamen, i, palette::ink);
        const double direction = seedDirection(i);
        fillAt(gamen,
               pointAlong(figure.polygon.x[i], figure.polygon.y[i], kMarkSeedDistance, direction));
        figure.edgeLine(gamen, first, palette::paper);
        figure.edgeLine(gamen, second, palette::paper);
        gamen.setFillStyle(FillStyle::Transparent);
    }
}

template <typename P> void drawEdges(PixelCanvas& gamen, const Figure<P>& figure, Rgb colour)
{
    for (int k = 0; k < figure.count; ++k)
        figure.edgeLine(gamen, k, colour);
}

// The circles turn into arcs of paper across the shading; outside the region they are paper on
// paper. The edges end up as paper under the edge line objects.
template <typename P> void wipe(PixelCanvas& gamen, const Figure<P>& figure)
{
    for (int i = 0; i < figure.count; ++i) {
        figure.circle(gamen, i, palette::paper);
        figure.edgeLine(gamen, i, palette::paper);
    }
}

} // namespace

int outerMarkRadius(double angle)
{
    return markRadius(angle, kOuterMarks);
}

int innerMarkRadius(double angle)
{
    return markRadius(angle, kInnerMarks);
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

    const Figure outer{state.outer, state.outerCount, kOuterMarks};
    const Figure inner{state.inner, state.innerCount, kInnerMarks};
    const int callerWidth = gamen.DrawWidth();
    gamen.setDrawWidth(1);

    // An outer bisector is stored first and read back, so the fill's starting pixels follow the
    // single-precision value.
    drawMarks(gamen, outer, [&](int i) {
        state.bisectorAngle = float(bisector(state.outer.dirNext[i], state.outer.dirPrev[i]));
        return double(state.bisectorAngle);
    });
    // At an inner vertex the region lies outside the figure, so the bisector is turned round.
    // It stays in double precision and bisectorAngle keeps the last outer vertex's value.
    drawMarks(gamen, inner, [&](int j) {
        return bisector(state.inner.dirNext[j], state.inner.dirPrev[j]) + 180;
    });

    // Both figures' edges and every circle in ink now close off the region around the marks.
    // Its region seed lies 40 px from outer vertex n - 1 along that vertex's bisector, about
    // 10 px beyond its 30 px arc.
    drawEdges(gamen, outer, palette::ink);
    drawEdges(gamen, inner, palette::ink);
    const int last = state.outerCount - 1;
    fillAt(gamen, pointAlong(state.outer.x[last], state.outer.y[last], kRegionSeedDistance,
                             state.bisectorAngle));
    gamen.setFillStyle(FillStyle::Transparent);

    wipe(gamen, outer);
    wipe(gamen, inner);

    gamen.setDrawWidth(callerWidth);
}
