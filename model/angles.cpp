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

// Direction from entry p toward entry q of the outer figure.
double outerDirection(const FigureState& s, int p, int q, double stored)
{
    const int dx = s.outerX[q] - s.outerX[p];
    const int up = s.outerY[p] - s.outerY[q]; // y grows downward on the screen
    return edgeDirection(dx, up, stored);
}

// The same for the inner figure, whose y values are single precision: they are subtracted as
// floats, exactly as they are stored.
double innerDirection(const FigureState& s, int p, int q, double stored)
{
    const int dx = s.innerX[q] - s.innerX[p];
    const float up = s.innerY[p] - s.innerY[q];
    return edgeDirection(dx, up, stored);
}

// Vertex 0 takes its previous neighbour from the closing entry `count`, a copy of vertex 0;
// vertex count - 1 takes its next neighbour from the same entry. Entries from `count` upward are
// not written.
template <typename Direction, typename Dirs, typename Angles>
void calcAngles(const FigureState& s, int count, Direction direction, Dirs& dirNext, Dirs& dirPrev,
                Angles& angle, bool regionOutside)
{
    const auto regionAngle = [&](int i) {
        const double interior = angleRule(dirPrev[i], dirNext[i]);
        return regionOutside ? 360 - interior : interior;
    };
    dirNext[0] = direction(s, 0, 1, dirNext[0]);
    dirPrev[0] = direction(s, count, count - 1, dirPrev[0]);
    angle[0] = regionAngle(0);
    for (int i = 1; i < count; ++i) {
        dirPrev[i] = direction(s, i, i - 1, dirPrev[i]);
        dirNext[i] = direction(s, i, i + 1, dirNext[i]);
        angle[i] = regionAngle(i);
    }
}

} // namespace

void CalcOuterAngles(FigureState& state)
{
    calcAngles(state, state.outerCount, outerDirection, state.outerDirNext, state.outerDirPrev,
               state.outerAngle, false);
}

void CalcInnerAngles(FigureState& state)
{
    calcAngles(state, state.innerCount, innerDirection, state.innerDirNext, state.innerDirPrev,
               state.innerAngle, true);
}
