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
// the octant, only over the columns (or rows) where those images can meet the clip, so a
// huge circle costs at most the clip's size. Pixels on the octant borders are written twice,
// in the same colour.
void thinCircle(Raster& r, i64 cx, i64 cy, i64 radius)
{
    const i64 radius2 = radius * radius;
    i64 end = isqrt(radius2 / 2); // last x of the octant, where x <= y(x)
    while (end < radius && octantY(radius2, end + 1) >= end + 1)
        ++end;
    while (end > 0 && octantY(radius2, end) < end)
        --end;

    // From the first column on, y follows x down: r^2 - x^2 falls by 2x - 1 a column, and y
    // drops while y (y - 1) < r^2 - x^2 fails, which stops at octantY's y.
    auto walk = [&](i64 lo, i64 hi, auto plotPair) {
        lo = std::max<i64>(lo, 0);
        hi = std::min(hi, end);
        if (lo > hi)
            return;
        i64 n = radius2 - lo * lo;
        i64 y = octantY(radius2, lo);
        for (i64 x = lo;;) {
            plotPair(x, y);
            if (++x > hi)
                break;
            n -= 2 * x - 1;
            while (y * (y - 1) >= n)
                --y;
        }
    };
    // Each family plotted with `mark`: a circle that lies wholly inside the clip, as most do,
    // writes its pixels without testing each against the clip.
    auto octants = [&](auto mark) {
        walk(r.left - cx, r.right - 1 - cx, [&](i64 x, i64 y) {
            mark(cx + x, cy - y);
            mark(cx + x, cy + y);
        });
        walk(cx - (r.right - 1), cx - r.left, [&](i64 x, i64 y) {
            mark(cx - x, cy - y);
            mark(cx - x, cy + y);
        });
        walk(r.top - cy, r.bottom - 1 - cy, [&](i64 x, i64 y) {
            mark(cx - y, cy + x);
            mark(cx + y, cy + x);
        });
        walk(cy - (r.bottom - 1), cy - r.top, [&](i64 x, i64 y) {
            mark(cx - y, cy - x);
            mark(cx + y, cy - x);
        });
    };
    if (cx - radius >= r.left && cx + radius < r.right && cy - radius >= r.top &&
        cy + radius < r.bottom)
        octants([&r](i64 x, i64 y) { r.put(x, y); });
    else
        octants([&r](i64 x, i64 y) { r.plot(x, y); });
}

// Every pixel whose centre lies within width / 2 of the circle, the circle centred like a round
// tip of the width (see tipCorner). Measured in half pixels from that centre, pixel (x, y) is
// u = 2 (x - cx) + c across and v = 2 (y - cy) + c down, and it is on the ring when
// (2r - width)^2 <= u^2 + v^2 <= (2r + width)^2; rows are filled in at most two spans. The
// largest j >= 0 with (2j + c)^2 <= n is floor((isqrt(n) - c) / 2), -1 when there is none.
void wideCircle(Raster& r, i64 cx, i64 cy, i64 radius, int width)
{
    const i64 c = tipCorner(width);
    auto reachWithin = [c](i64 n) { return n < 0 ? -1 : floorDiv(isqrt(n) - c, 2); };
    const i64 outer2 = (2 * radius + width) * (2 * radius + width);
    const i64 inner2 = 2 * radius > width ? (2 * radius - width) * (2 * radius - width) : 0;
    // The pixels j out from the centre on either side are cx - c - j and cx + j; rows alike.
    const i64 reach = reachWithin(outer2);
    const i64 top = std::max(cy - c - reach, r.top);
    const i64 bottom = std::min(cy + reach, r.bottom - 1);
    for (i64 y = top; y <= bottom; ++y) {
        const i64 v = 2 * (y - cy) + c;
        const i64 out = reachWithin(outer2 - v * v);
        // The hole: pixels with u^2 + v^2 < inner2, i.e. u^2 <= inner2 - v^2 - 1.
        const i64 in = reachWithin(inner2 - v * v - 1);
        if (in < 0) {
            r.span(y, cx - c - out, cx + out);
        } else {
            r.span(y, cx - c - out, cx - c - in - 1);
            r.span(y, cx + in + 1, cx + out);
        }
    }
}

} // namespace raster
