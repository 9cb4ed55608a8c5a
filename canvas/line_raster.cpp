#include "canvas/raster.h"

#include <cstddef>
#include <cstdlib>
#include <limits>

namespace raster {

namespace {

// The part t0 <= t <= t1 of the segment (x, y) + t (dx, dy), 0 <= t <= 1, that lies in the box
// [left, right] x [top, bottom] (Liang-Barsky); false when none does. side0 and side1 tell which
// side the part enters and leaves by: 0 left, 1 right, 2 top, 3 bottom, -1 where an end point
// of the segment itself is inside.
struct ClipRange {
    double t0 = 0;
    double t1 = 1;
    int side0 = -1;
    int side1 = -1;
};

bool clipRange(double x, double y, double dx, double dy, double left, double top, double right,
               double bottom, ClipRange& range)
{
    // Side i keeps the points with p * t <= q.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x - left, right - x, y - top, bottom - y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0 && t > range.t0) {
            range.t0 = t;
            range.side0 = i;
        } else if (p[i] > 0 && t < range.t1) {
            range.t1 = t;
            range.side1 = i;
        }
    }
    return range.t0 <= range.t1;
}

} // namespace

// Cuts the segment to the square |x|, |y| <= kFar. Segments inside it are left exactly as they
// are; returns false when no part of the segment lies in the square. A cut end point gets the
// side's coordinate exactly and the other one from the slope, so a flat or upright segment from
// float's largest values stays flat or upright.
bool clipToFar(double& x1, double& y1, double& x2, double& y2)
{
    if (std::max({std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2)}) <= kFar)
        return true;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    ClipRange range;
    if (!clipRange(x1, y1, dx, dy, -kFar, -kFar, kFar, kFar, range))
        return false;
    auto onSide = [&](int side, double& x, double& y) {
        const double edge = side % 2 ? kFar : -kFar;
        if (side < 2) {
            x = edge;
            y = std::clamp(y1 + (edge - x1) * (dy / dx), -kFar, kFar);
        } else {
            y = edge;
            x = std::clamp(x1 + (edge - y1) * (dx / dy), -kFar, kFar);
        }
    };
    double ax = x1;
    double ay = y1;
    if (range.side0 >= 0)
        onSide(range.side0, ax, ay);
    if (range.side1 >= 0)
        onSide(range.side1, x2, y2);
    x1 = ax;
    y1 = ay;
    return true;
}

// Bresenham's line between whole-pixel end points, run only over the part inside the clip.
// Step i runs along the major axis (the one with the larger extent, x on a tie) from the end with
// the smaller major coordinate, so both directions of a segment give the same pixels. The minor
// offset at step i is i * dMinor / dMajor rounded to nearest, halves away from the start:
//     q(i) = floor((2 i dMinor + dMajor) / (2 dMajor)),
// which is what the classic error-term loop produces. Solving q(i) >= lo and q(i) <= hi exactly
// turns the clip's bounds into bounds on i, so a segment from -1e6 to 1e6 costs only the
// pixels it draws, and they are the pixels the unclipped loop would draw.
void thinLine(Raster& r, i64 x1, i64 y1, i64 x2, i64 y2)
{
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    i64 a0 = xMajor ? x1 : y1;
    i64 b0 = xMajor ? y1 : x1;
    i64 a1 = xMajor ? x2 : y2;
    i64 b1 = xMajor ? y2 : x2;
    if (a1 < a0) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const i64 da = a1 - a0;
    const i64 db = std::abs(b1 - b0);
    const i64 sb = b1 >= b0 ? 1 : -1;
    // The clip's bounds along the major and the minor axis, [lo, hi).
    const i64 majorLo = xMajor ? r.left : r.top;
    const i64 majorHi = xMajor ? r.right : r.bottom;
    const i64 minorLo = xMajor ? r.top : r.left;
    const i64 minorHi = xMajor ? r.bottom : r.right;
    if (da == 0) {
        r.plot(x1, y1);
        return;
    }

    i64 first = std::max<i64>(0, majorLo - a0);
    i64 last = std::min(da, majorHi - 1 - a0);
    // The minor coordinate b0 + sb * q must lie in [minorLo, minorHi).
    const i64 qLo = std::max<i64>(0, sb > 0 ? minorLo - b0 : b0 - (minorHi - 1));
    const i64 qHi = std::min(db, sb > 0 ? minorHi - 1 - b0 : b0 - minorLo);
    if (qLo > qHi)
        return;
    if (db > 0) {
        first = std::max(first, ceilDiv((2 * qLo - 1) * da, 2 * db));
        last = std::min(last, ceilDiv((2 * qHi + 1) * da, 2 * db) - 1);
    }
    if (first > last)
        return;

    // Walked by the pixel's offset in the buffer: one step along the major axis each pixel, one
    // along the minor axis where the error term carries. (An offset, not a pointer, as the step
    // after the last pixel may leave the bitmap.)
    const i64 twoDa = 2 * da;
    const i64 twoDb = 2 * db;
    const i64 start = twoDb * first + da;
    const i64 q = start / twoDa;
    i64 rem = start % twoDa - twoDa;
    const std::ptrdiff_t majorStep = xMajor ? 1 : std::ptrdiff_t(r.stride);
    const std::ptrdiff_t minorStep = (xMajor ? std::ptrdiff_t(r.stride) : 1) * std::ptrdiff_t(sb);
    const i64 a = a0 + first;
    const i64 b = b0 + sb * q;
    std::ptrdiff_t at = xMajor ? r.at(a, b) : r.at(b, a);
    for (i64 i = first; i <= last; ++i) {
        r.bits[at] = r.colour;
        at += majorStep;
        // rem counts from -twoDa, so the carry is its sign turning.
        rem += twoDb;
        const bool carry = rem >= 0;
        at += carry ? minorStep : 0;
        rem -= carry ? twoDa : 0;
    }
}

// Every pixel whose centre lies within width / 2 of the segment between the two tips' centres
// (for an even width half a pixel up and left of the end pixels, see tipCorner): a capsule with
// round ends, filled row by row, each pixel written once. A row's span is the union of its cuts
// through the two end discs, read from the pen's row table, and through the band along the
// segment. The band's ends are computed in floating point and then settled by the band test
// itself, so the span holds exactly the pixels within reach.
void wideLine(Raster& r, i64 x1, i64 y1, i64 x2, i64 y2, int width, const std::vector<int>& pen)
{
    const i64 corner = tipCorner(width);
    const double ax = double(x1) - 0.5 * double(corner);
    const double ay = double(y1) - 0.5 * double(corner);
    const double dx = double(x2 - x1);
    const double dy = double(y2 - y1);
    const double length2 = dx * dx + dy * dy;
    const double radius = width / 2.0;
    const double width2 = double(width) * double(width);

    // With t = (p - a) . d and c = (p - a) x d, the band is 0 <= t <= |d|^2, |c| <= radius |d|,
    // tested squared as 4 c^2 <= width^2 |d|^2: exact in doubles for any coordinates a screen
    // shows.
    auto inBand = [&](double px, double py) {
        const double qx = px - ax;
        const double qy = py - ay;
        const double t = qx * dx + qy * dy;
        const double c = qx * dy - qy * dx;
        return t >= 0 && t <= length2 && 4 * c * c <= width2 * length2;
    };

    // Only the part of the segment within reach of the clip can put pixels in it, so the rows
    // are those of that part: a long segment across a corner costs only the rows it touches.
    const i64 before = tipBefore(width);
    const i64 after = tipAfter(width);
    const double reach = double(before + 1);
    ClipRange near;
    if (!clipRange(ax, ay, dx, dy, double(r.left) - reach, double(r.top) - reach,
                   double(r.right) + reach, double(r.bottom) + reach, near))
        return;
    // That part runs from row yEnter to row yLeave of the end pixels' centre line; where it is
    // cut, these need not be whole rows. A pixel within reach of it lies at most `before` rows
    // above its top row and `after` below its bottom row, and one more where it ends between
    // rows.
    const double yEnter = near.side0 < 0 ? double(y1) : double(y1) + near.t0 * dy;
    const double yLeave = near.side1 < 0 ? double(y2) : double(y1) + near.t1 * dy;
    const i64 top = std::max<i64>(floorToInt(std::min(yEnter, yLeave)) - before - 1, r.top);
    const i64 bottom = std::min<i64>(ceilToInt(std::max(yEnter, yLeave)) + after + 1, r.bottom - 1);

    // Row y's offset from a tip at row yt, counted as the pen's rows are: 0 for the rows next to
    // the centre, whichever side; only offsets 0 to `after` hold pixels.
    auto tipRow = [&](i64 y, i64 yt) { return y >= yt ? y - yt : yt - y - corner; };

    // On row y, with qy = y - ay, the band is the x range
    //     ax - qy dy/dx + [0, |d|^2/dx]   and   ax + qy dx/dy -+ radius |d| / |dy|,
    // or, where dx or dy is 0, all of the row or none of it.
    const bool band = length2 > 0;
    const double bandHalf = radius * std::sqrt(length2);
    const double tSlope = dx != 0 ? -dy / dx : 0;
    const double tExtent = dx != 0 ? length2 / dx : 0;
    const double cSlope = dy != 0 ? dx / dy : 0;
    const double cExtent = dy != 0 ? bandHalf / std::abs(dy) : 0;
    // The floating-point ends are far closer than this to the true ones: the first pixel taken
    // is at most one outside the band, and the band test takes it off.
    constexpr double kSlack = 1e-6;
    constexpr double kInf = std::numeric_limits<double>::infinity();

    for (i64 y = top; y <= bottom; ++y) {
        i64 left = std::numeric_limits<i64>::max();
        i64 right = std::numeric_limits<i64>::min();
        if (const i64 k = tipRow(y, y1); k <= after) {
            left = x1 - corner - pen[std::size_t(k)];
            right = x1 + pen[std::size_t(k)];
        }
        if (const i64 k = tipRow(y, y2); k <= after) {
            left = std::min(left, x2 - corner - pen[std::size_t(k)]);
            right = std::max(right, x2 + pen[std::size_t(k)]);
        }
        if (band) {
            const double py = double(y);
            const double qy = py - ay;
            double lo = -kInf;
            double hi = kInf;
            if (dx != 0) {
                const double u = ax + qy * tSlope;
                lo = std::min(u, u + tExtent);
                hi = std::max(u, u + tExtent);
            } else if (qy * dy < 0 || qy * dy > length2) {
                lo = kInf;
            }
            if (dy != 0) {
                const double m = ax + qy * cSlope;
                lo = std::max(lo, m - cExtent);
                hi = std::min(hi, m + cExtent);
            } else if (std::abs(qy * dx) > bandHalf) {
                lo = kInf;
            }
            // Only where the band reaches past the discs, and inside the clip, does its end need
            // settling; an end beyond the clip is cut there anyway, and every pixel of the row
            // between it and the clip's edge lies in the band. So the pixels taken inside the
            // clip are the same for any clip.
            if (lo <= hi) {
                if (lo - kSlack < double(left)) {
                    i64 b = lo - kSlack < double(r.left - 1) ? r.left - 1 : ceilToInt(lo - kSlack);
                    if (b >= r.left && !inBand(double(b), py))
                        ++b;
                    left = std::min(left, b);
                }
                if (hi + kSlack > double(right)) {
                    i64 b = hi + kSlack > double(r.right) ? r.right : floorToInt(hi + kSlack);
                    if (b < r.right && !inBand(double(b), py))
                        --b;
                    right = std::max(right, b);
                }
            }
        }
        if (left <= right)
            r.span(y, left, right);
    }
}

} // namespace raster
