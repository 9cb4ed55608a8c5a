#include "canvas/pixel_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace {

using i64 = std::int64_t;

constexpr Rgb kOpaque = 0xFF000000;
constexpr int kMaxDrawWidth = 32767;

// Coordinates beyond 2^28 pixels mean nothing on a screen; keeping to them lets the rasterisers
// below do exact integer arithmetic in 64 bits (products stay under 2^62).
constexpr double kFar = 268435456.0;

i64 floorDiv(i64 a, i64 b) // b > 0
{
    const i64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

i64 ceilDiv(i64 a, i64 b) // b > 0
{
    return -floorDiv(-a, b);
}

// The largest s with s * s <= n, for 0 <= n < 2^62.
i64 isqrt(i64 n)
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
i64 toPixel(double v)
{
    return i64(std::nearbyint(v));
}

// Floor and ceiling for values well inside the 64-bit range, without a call into the maths
// library on every row.
i64 floorToInt(double v)
{
    const i64 t = i64(v);
    return double(t) > v ? t - 1 : t;
}

i64 ceilToInt(double v)
{
    const i64 t = i64(v);
    return double(t) < v ? t + 1 : t;
}

bool finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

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

// Writes one colour into the buffer; plot and span clip to the bitmap.
struct Raster {
    Rgb* bits;
    i64 width;
    i64 height;
    Rgb colour;

    void put(i64 x, i64 y) { bits[y * width + x] = colour; }

    void plot(i64 x, i64 y)
    {
        if (x >= 0 && y >= 0 && x < width && y < height)
            put(x, y);
    }

    // Pixels left to right of row y, both included.
    void span(i64 y, i64 left, i64 right)
    {
        if (y < 0 || y >= height)
            return;
        left = std::max<i64>(left, 0);
        right = std::min(right, width - 1);
        if (left <= right)
            std::fill(bits + y * width + left, bits + y * width + right + 1, colour);
    }
};

// Bresenham's line between whole-pixel end points, run only over the part inside the bitmap.
// Step i runs along the major axis (the one with the larger extent, x on a tie) from the end with
// the smaller major coordinate, so both directions of a segment give the same pixels. The minor
// offset at step i is i * dMinor / dMajor rounded to nearest, halves away from the start:
//     q(i) = floor((2 i dMinor + dMajor) / (2 dMajor)),
// which is what the classic error-term loop produces. Solving q(i) >= lo and q(i) <= hi exactly
// turns the bitmap's bounds into bounds on i, so a segment from -1e6 to 1e6 costs only the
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
    const i64 majorSize = xMajor ? r.width : r.height;
    const i64 minorSize = xMajor ? r.height : r.width;
    if (da == 0) {
        r.plot(x1, y1);
        return;
    }

    i64 first = std::max<i64>(0, -a0);
    i64 last = std::min(da, majorSize - 1 - a0);
    // The minor coordinate b0 + sb * q must lie in [0, minorSize).
    const i64 qLo = std::max<i64>(0, sb > 0 ? -b0 : b0 - (minorSize - 1));
    const i64 qHi = std::min(db, sb > 0 ? minorSize - 1 - b0 : b0);
    if (qLo > qHi)
        return;
    if (db > 0) {
        first = std::max(first, ceilDiv((2 * qLo - 1) * da, 2 * db));
        last = std::min(last, ceilDiv((2 * qHi + 1) * da, 2 * db) - 1);
    }
    if (first > last)
        return;

    const i64 twoDa = 2 * da;
    const i64 twoDb = 2 * db;
    const i64 start = twoDb * first + da;
    i64 q = start / twoDa;
    i64 rem = start % twoDa;
    for (i64 i = first; i <= last; ++i) {
        if (xMajor)
            r.put(a0 + i, b0 + sb * q);
        else
            r.put(b0 + sb * q, a0 + i);
        rem += twoDb;
        if (rem >= twoDa) {
            rem -= twoDa;
            ++q;
        }
    }
}

// Every pixel whose centre lies within width / 2 of the segment: a capsule with round ends,
// filled row by row, each pixel written once. A row's span is the union of its cuts through the
// two end discs, read from the pen's row table, and through the band along the segment. The
// band's ends are computed in floating point and then settled by the band test itself, so the
// span holds exactly the pixels within reach.
void wideLine(Raster& r, i64 x1, i64 y1, i64 x2, i64 y2, int width, const std::vector<int>& pen)
{
    const double ax = double(x1);
    const double ay = double(y1);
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

    // Only the part of the segment within reach of the bitmap can put pixels on it, so the rows
    // are those of that part: a long segment across a corner costs only the rows it touches.
    const i64 half = width / 2;
    const double reach = double(half + 1);
    ClipRange near;
    if (!clipRange(ax, ay, dx, dy, -reach, -reach, double(r.width) + reach,
                   double(r.height) + reach, near))
        return;
    const double yEnter = near.side0 < 0 ? ay : std::floor(ay + near.t0 * dy);
    const double yLeave = near.side1 < 0 ? double(y2) : std::ceil(ay + near.t1 * dy);
    const i64 top = std::max<i64>(i64(std::min(yEnter, yLeave)) - half, 0);
    const i64 bottom = std::min<i64>(i64(std::max(yEnter, yLeave)) + half, r.height - 1);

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
    const double lastColumn = double(r.width - 1);

    for (i64 y = top; y <= bottom; ++y) {
        i64 left = std::numeric_limits<i64>::max();
        i64 right = std::numeric_limits<i64>::min();
        if (const i64 k = std::abs(y - y1); k <= half) {
            left = x1 - pen[std::size_t(k)];
            right = x1 + pen[std::size_t(k)];
        }
        if (const i64 k = std::abs(y - y2); k <= half) {
            left = std::min(left, x2 - pen[std::size_t(k)]);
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
            // Only where the band reaches past the discs, and inside the bitmap, does its end
            // need settling; ends beyond the edges are cut there anyway.
            if (lo <= hi) {
                if (lo - kSlack < double(left)) {
                    i64 b = lo - kSlack < 0 ? -1 : ceilToInt(lo - kSlack);
                    if (b >= 0 && !inBand(double(b), py))
                        ++b;
                    left = std::min(left, b);
                }
                if (hi + kSlack > double(right)) {
                    i64 b = hi + kSlack > lastColumn ? r.width : floorToInt(hi + kSlack);
                    if (b < r.width && !inBand(double(b), py))
                        --b;
                    right = std::max(right, b);
                }
            }
        }
        if (left <= right)
            r.span(y, left, right);
    }
}

// Column x of the octant from the top of the circle to its diagonal gets the row offset y with
// y (y - 1) < r^2 - x^2 <= y (y + 1): the pixel the midpoint circle algorithm's decisions pick,
// in closed form so that a loop can start at any column.
i64 octantY(i64 radius2, i64 x)
{
    const i64 n = radius2 - x * x;
    const i64 s = isqrt(n);
    return n <= s * (s + 1) ? s : s + 1;
}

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

// The rectangle [left, right) x [top, bottom) cut to the bitmap, safe for any 64-bit values.
PixelRect clippedRect(i64 left, i64 top, i64 right, i64 bottom, int width, int height)
{
    return PixelRect{int(std::clamp<i64>(left, 0, width)), int(std::clamp<i64>(top, 0, height)),
                     int(std::clamp<i64>(right, 0, width)),
                     int(std::clamp<i64>(bottom, 0, height))};
}

} // namespace

PixelCanvas::PixelCanvas(int width, int height, Rgb backColor)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), backColor_(backColor | kOpaque),
      pixels_(std::size_t(width_) * std::size_t(height_), backColor_)
{
}

QImage PixelCanvas::image() const
{
    return QImage(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_,
                  qsizetype(width_) * qsizetype(sizeof(Rgb)), QImage::Format_RGB32);
}

QImage PixelCanvas::writableImage()
{
    return QImage(reinterpret_cast<uchar*>(pixels_.data()), width_, height_,
                  qsizetype(width_) * qsizetype(sizeof(Rgb)), QImage::Format_RGB32);
}

void PixelCanvas::setChangeListener(std::function<void(const PixelRect&)> listener)
{
    listener_ = std::move(listener);
}

void PixelCanvas::changed(const PixelRect& rect)
{
    const PixelRect inside = rect.intersected(PixelRect{0, 0, width_, height_});
    if (!inside.isEmpty() && listener_)
        listener_(inside);
}

void PixelCanvas::Cls()
{
    // White, the background of both picture boxes, is four equal bytes: memset writes them
    // up to twice as fast as a loop of 32-bit stores, as it need not read the old lines first.
    const auto byte = static_cast<unsigned char>(backColor_ & 0xFF);
    if (backColor_ == byte * 0x01010101u && !pixels_.empty())
        std::memset(pixels_.data(), byte, pixels_.size() * sizeof(Rgb));
    else
        std::fill(pixels_.begin(), pixels_.end(), backColor_);
    CurrentX = 0;
    CurrentY = 0;
    changed(PixelRect{0, 0, width_, height_});
}

void PixelCanvas::setDrawWidth(int width)
{
    width = std::clamp(width, 1, kMaxDrawWidth);
    if (width == drawWidth_)
        return;
    drawWidth_ = width;
    // Row k of the tip holds the pixels j with 4 (j^2 + k^2) <= width^2.
    penRows_.resize(std::size_t(width / 2 + 1));
    const i64 width2 = i64(width) * width;
    for (std::size_t k = 0; k < penRows_.size(); ++k)
        penRows_[k] = int(isqrt((width2 - 4 * i64(k) * i64(k)) / 4));
}

void PixelCanvas::Line(float x1, float y1, float x2, float y2, Rgb colour)
{
    double ax = x1;
    double ay = y1;
    double bx = x2;
    double by = y2;
    if (!finite(ax, ay) || !finite(bx, by) || !clipToFar(ax, ay, bx, by))
        return;
    const i64 px1 = toPixel(ax);
    const i64 py1 = toPixel(ay);
    const i64 px2 = toPixel(bx);
    const i64 py2 = toPixel(by);

    // The segment's box grown by half the width: every pixel the stroke can reach.
    const i64 half = drawWidth_ / 2;
    const PixelRect box =
        clippedRect(std::min(px1, px2) - half, std::min(py1, py2) - half,
                    std::max(px1, px2) + half + 1, std::max(py1, py2) + half + 1, width_, height_);
    if (box.isEmpty())
        return;

    Raster raster{pixels_.data(), width_, height_, colour | kOpaque};
    if (drawWidth_ == 1)
        thinLine(raster, px1, py1, px2, py2);
    else
        wideLine(raster, px1, py1, px2, py2, drawWidth_, penRows_);
    changed(box);
}

void PixelCanvas::Circle(float x, float y, float radius, Rgb colour)
{
    const double cxf = x;
    const double cyf = y;
    const double rf = radius;
    if (!finite(cxf, cyf) || !std::isfinite(rf) || rf < 0 ||
        std::max({std::abs(cxf), std::abs(cyf), rf}) > kFar)
        return;
    const i64 cx = toPixel(cxf);
    const i64 cy = toPixel(cyf);
    const i64 r = toPixel(rf);

    const i64 reach = r + drawWidth_ / 2;
    const PixelRect box =
        clippedRect(cx - reach, cy - reach, cx + reach + 1, cy + reach + 1, width_, height_);
    if (box.isEmpty())
        return;

    Raster raster{pixels_.data(), width_, height_, colour | kOpaque};
    if (drawWidth_ == 1)
        thinCircle(raster, cx, cy, r);
    else
        wideCircle(raster, cx, cy, r, drawWidth_);
    changed(box);
}

void PixelCanvas::Print(std::int16_t value)
{
    // A number's text has a sign place: a blank when it is not negative.
    QString text = QString::number(value);
    if (value >= 0)
        text.prepend(QLatin1Char(' '));
    if (pixels_.empty())
        return;

    QImage target = writableImage();
    const QFontMetricsF metrics(font_, &target);
    const double x = CurrentX;
    const double y = CurrentY;
    if (finite(x, y)) {
        const QPointF baseline(x, y + metrics.ascent());
        // The advance box and the glyphs' own box (which may stick out of it), a pixel more
        // around for antialiased edges.
        QRectF box = QRectF(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height())
                         .united(metrics.boundingRect(text))
                         .translated(baseline)
                         .adjusted(-1, -1, 1, 1);
        box = box.intersected(QRectF(0, 0, width_, height_));
        if (!box.isEmpty()) {
            QPainter painter(&target);
            painter.setFont(font_);
            painter.setPen(QColor(foreColor_));
            painter.drawText(baseline, text);
            painter.end();
            changed(PixelRect{int(std::floor(box.left())), int(std::floor(box.top())),
                              int(std::ceil(box.right())), int(std::ceil(box.bottom()))});
        }
    }
    // Like a picture box, the next Print goes to the start of the next line.
    CurrentX = 0;
    CurrentY = float(y + metrics.height());
}
