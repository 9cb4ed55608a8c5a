#include "canvas/raster.h"

namespace raster {

namespace {

// Column x of the octant from the top of the circle to its diagonal gets the row offset y with
// y (y - 1) < r^2 - x^2 <= y (y + 1): the pixel the midpoint circle algorithm's decisions pick,
// in closed form so that a loop can start at any column.
i64 octantY(i64 radius2, i64 x)
{
    const i64 n = radius2 - x * x;
    const i64 s = isqrt(n);
    return n <= s * (s + 1) ? s : s + 1;
}

} // namespace

// The 8-connected midpoint circle. Each of the four loops walks one family of mirror images of
// the octant, only over the columns (or rows) where those images can meet the bitmap, so a
// huge circle costs at most the bitmap's size. Pixels on the octant borders are written twice,
// in the same colour.
void thinCircle(Raster& r, i64 cx, i64 cy, i64 radius)
{
    const i64 radius2 = radius * radius;
    i64 end = isqrt(radius2 / 2); // last x of the octant, where x <= y(x)
    while (end < radius && octantY(radius2, end + 1) >= end + 1)
        ++end;
    while (end > 0 && octantY(radius2, end) < end)
        --end;

    auto walk = [&](i64 lo, i64 hi, auto plotPair) {
        lo = std::max<i64>(lo, 0);
        hi = std::min(hi, end);
        for (i64 x = lo; x <= hi; ++x)
            plotPair(x, octantY(radius2, x));
    };
    const i64 w = r.width;
    const i64 h = r.height;
    walk(-cx, w - 1 - cx, [&](i64 x, i64 y) {
        r.plot(cx + x, cy - y);
        r.plot(cx + x, cy + y);
    });
    walk(cx - (w - 1), cx, [&](i64 x, i64 y) {
        r.plot(cx - x, cy - y);
        r.plot(cx - x, cy + y);
    });
    walk(-cy, h - 1 - cy, [&](i64 x, i64 y) {
        r.plot(cx - y, cy + x);
        r.plot(cx + y, cy + x);
    });
    walk(cy - (h - 1), cy, [&](i64 x, i64 y) {
        r.plot(cx - y, cy - x);
        r.plot(cx + y, cy - x);
    });
}

// Every pixel whose centre lies within width / 2 of the circle, i.e. whose distance d from the
// centre has (2r - width)^2 <= 4 d^2 <= (2r + width)^2, row by row in at most two spans.
void wideCircle(Raster& r, i64 cx, i64 cy, i64 radius, int width)
{
    const i64 outer2 = (2 * radius + width) * (2 * radius + width);
    const i64 inner2 = 2 * radius > width ? (2 * radius - width) * (2 * radius - width) : 0;
    const i64 reach = isqrt(outer2 / 4);
    const i64 top = std::max<i64>(cy - reach, 0);
    const i64 bottom = std::min(cy + reach, r.height - 1);
    for (i64 y = top; y <= bottom; ++y) {
        const i64 dy2 = 4 * (y - cy) * (y - cy);
        const i64 out = isqrt((outer2 - dy2) / 4);
        // Pixels with 4 (k^2 + dy^2) < inner2 form the hole: k^2 <= (inner2 - dy2 - 1) / 4.
        const i64 holeRest = inner2 - dy2 - 1;
        if (holeRest < 0) {
            r.span(y, cx - out, cx + out);
        } else {
            const i64 in = isqrt(holeRest / 4);
            r.span(y, cx - out, cx - in - 1);
            r.span(y, cx + in + 1, cx + out);
        }
    }
}

} // namespace raster
