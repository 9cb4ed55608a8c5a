#pragma once

// The canvas's rasterisers and the exact integer arithmetic they share. Internal to the canvas.

#include "canvas/pixel_rect.h"
#include "canvas/rgb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace raster {

using i64 = std::int64_t;

// Coordinates beyond 2^28 pixels mean nothing on a screen; keeping to them lets the rasterisers
// below do exact integer arithmetic in 64 bits (products stay under 2^62).
constexpr double kFar = 268435456.0;

inline i64 floorDiv(i64 a, i64 b) // b > 0
{
    const i64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

inline i64 ceilDiv(i64 a, i64 b) // b > 0
{
    return -floorDiv(-a, b);
}

// The largest s with s * s <= n, for 0 <= n < 2^62.
inline i64 isqrt(i64 n)
{
    i64 s = i64(std::sqrt(double(n)));
    while (s * s > n)
        --s;
    while ((s + 1) * (s + 1) <= n)
        ++s;
    return s;
}

// To nearest, ties to even (std::nearbyint in the default rounding mode): 10.5 gives 10, 11.5
// gives 12.
inline i64 toPixel(double v)
{
    return i64(std::nearbyint(v));
}

// Floor and ceiling for values well inside the 64-bit range, without a call into the maths
// library on every row.
inline i64 floorToInt(double v)
{
    const i64 t = i64(v);
    return double(t) > v ? t - 1 : t;
}

inline i64 ceilToInt(double v)
{
    const i64 t = i64(v);
    return double(t) < v ? t + 1 : t;
}

inline bool finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

// A round tip of an odd width is centred on its pixel's centre; one of an even width has no middle
// pixel, so it is centred on the pixel's top left corner, half a pixel up and to the left. Either
// way it is `width` pixels across: from the tip's pixel X it reaches tipBefore(width) pixels left
// and up and tipAfter(width) pixels right and down.
//     width 5, centred on X           width 6, centred on X's top left corner
//         . # # # .                       . # # # # .
//         # # # # #                       # # # # # #
//         # # X # #                       # # # # # #
//         # # # # #                       # # # X # #
//         . # # # .                       # # # # # #
//                                         . # # # # .
inline i64 tipCorner(int width) // 1 when the centre is on the corner, else 0
{
    return width % 2 == 0 ? 1 : 0;
}

inline i64 tipBefore(int width)
{
    return width / 2;
}

inline i64 tipAfter(int width)
{
    return (width - 1) / 2;
}

// The rectangle [left, right) x [top, bottom) cut to `clip`, safe for any 64-bit values; empty
// when they do not meet.
inline PixelRect clippedRect(i64 left, i64 top, i64 right, i64 bottom, const PixelRect& clip)
{
    const PixelRect r{int(std::clamp<i64>(left, clip.left, clip.right)),
                      int(std::clamp<i64>(top, clip.top, clip.bottom)),
                      int(std::clamp<i64>(right, clip.left, clip.right)),
                      int(std::clamp<i64>(bottom, clip.top, clip.bottom))};
    return r.isEmpty() ? PixelRect{} : r;
}

// Writes one colour into a buffer that holds the pixels from (originX, originY) on, `stride` a
// row, only inside the clip rectangle [left, right) x [top, bottom), which the buffer holds; plot
// and span clip to it. Coordinates are those of the strokes, so only the address of a pixel
// depends on where the buffer lies, never which pixels are written.
struct Raster {
    Rgb* bits;
    i64 stride;
    i64 originX;
    i64 originY;
    i64 left;
    i64 top;
    i64 right;
    i64 bottom;
    Rgb colour;

    // The offset of pixel (x, y) in the buffer.
    i64 at(i64 x, i64 y) const { return (y - originY) * stride + (x - originX); }

    void put(i64 x, i64 y) { bits[at(x, y)] = colour; }

    void plot(i64 x, i64 y)
    {
        if (x >= left && y >= top && x < right && y < bottom)
            put(x, y);
    }

    // Pixels left to right of row y, both included.
    void span(i64 y, i64 from, i64 to)
    {
        if (y < top || y >= bottom)
            return;
        from = std::max(from, left);
        to = std::min(to, right - 1);
        if (from <= to)
            std::fill(bits + at(from, y), bits + at(to, y) + 1, colour);
    }
};

// Cuts the segment to the square |x|, |y| <= kFar; false when no part of it lies there.
bool clipToFar(double& x1, double& y1, double& x2, double& y2);

// The rasterisers below write exactly the pixels inside the clip that they would write without
// it: a pixel's colour never depends on the clip rectangle, only whether it is written.

// Bresenham's line between whole-pixel end points, clipped exactly to the clip rectangle.
void thinLine(Raster& r, i64 x1, i64 y1, i64 x2, i64 y2);

// Every pixel within half the width of the segment, row by row, its ends placed like round tips;
// `pen` is the tip's rows.
void wideLine(Raster& r, i64 x1, i64 y1, i64 x2, i64 y2, int width, const std::vector<int>& pen);

// The midpoint circle outline, and the ring within half the width of it, centred like a tip.
void thinCircle(Raster& r, i64 cx, i64 cy, i64 radius);
void wideCircle(Raster& r, i64 cx, i64 cy, i64 radius, int width);

} // namespace raster
