#include "model/angles.h"

#include <cmath>

double edgeDirection(double dx, double up, double stored)
{
    if (dx == 0) {
        if (up > 0)
            return 90;
        if (up < 0)
            return 270;
        return stored;
    }
    // With pi taken as 3.14 the arctangent reaches about +-90.0456 degrees, so the sectors
    // overlap slightly around 90 and 270; nothing is clamped.
    const double t = std::atan(up / dx) * 180 / kPi;
    if (dx < 0)
        return t + 180;
    if (up > 0)
        return t;
    if (up < 0)
        return t + 360;
    return 0;
}

double angleRule(double dirPrev, double dirNext)
{
    // Both directions lie in [0, 360), so d lies strictly between -360 and 360 and the argument
    // of floor is never negative: floor is truncation here, and an exact half goes up.
    const double d = dirPrev - dirNext;
    if (d >= 0)
        return std::floor(d + 0.5);
    return std::floor(d + 360.5);
}

namespace {

// Which side of the figure the region lies on at its vertices.
enum class Region { Inside, Outside };

// Direction from entry p toward entry q. The y difference is taken in the polygon's own
// precision: whole numbers for the outer figure, single precision for the inner one.
template <typename P> double direction(const P& polygon, int p, int q, double stored)
{
    const int dx = polygon.x[q] - polygon.x[p];
    const auto up = polygon.y[p] - polygon.y[q]; // y grows downward on the screen
    return edgeDirection(dx, up, stored);
}

// Vertex 0 takes its previous neighbour from the closing entry `count`, a copy of vertex 0;
// vertex count - 1 takes its next neighbour from the same entry. Entries from `count` upward are
// not written.
template <typename P> void calcAngles(P& polygon, int count, Region region)
{
    const auto regionAngle = [&](int i) {
        const double interior = angleRule(polygon.dirPrev[i], polygon.dirNext[i]);
        return region == Region::Outside ? 360 - interior : interior;
    };
    polygon.dirNext[0] = direction(polygon, 0, 1, polygon.dirNext[0]);
    polygon.dirPrev[0] = direction(polygon, count, count - 1, polygon.dirPrev[0]);
    polygon.angle[0] = regionAngle(0);
    for (int i = 1; i < count; ++i) {
        polygon.dirPrev[i] = direction(polygon, i, i - 1, polygon.dirPrev[i]);
        polygon.dirNext[i] = direction(polygon, i, i + 1, polygon.dirNext[i]);
        polygon.angle[i] = regionAngle(i);
    }
}

} // namespace

void CalcOuterAngles(FigureState& state)
{
    calcAngles(state.outer, state.outerCount, Region::Inside);
}

// The region lies outside the inner figure.
void CalcInnerAngles(FigureState& state)
{
    calcAngles(state.inner, state.innerCount, Region::Outside);
}
