#include "canvas/pixel_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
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

// To nearest, ties to even (std::nearbyint in the default rounding mode), so a pointer position
// of 10.5 and one of 11.5 both land on pixel column 10 and 12 the same way every time.
i64 toPixel(double v)
{
    return i64(std::nearbyint(v));
}

bool finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

// Cuts the segment to the square |x|, |y| <= kFar (Liang-Barsky). Segments inside it are left
// exactly as they are; returns false when no part of the segment lies in the square.
bool clipToFar(double& x1, double& y1, double& x2, double& y2)
{
    if (std::max({std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2)}) <= kFar)
        return true;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0;
    double t1 = 1;
    // Each side: p * t <= q keeps the point inside.
    const std::pair<double, double> sides[] = {
        {-dx, x1 + kFar}, {dx, kFar - x1}, {-dy, y1 + kFar}, {dy, kFar - y1}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q < 0)
                return false;
        } else if (p < 0) {
            t0 = std::max(t0, q / p);
        } else {
            t1 = std::min(t1, q / p);
        }
    }
    if (t0 > t1)
        return false;
    const double ax = x1 + t0 * dx;
    const double ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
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
// filled row by row, each pixel written once. A row's span is the union of the row's cuts
// through the two end discs and through the band along the segment; its ends are then settled
// by the distance test itself, so the span holds exactly the pixels that pass it.
void wideLine(Raster& r, i64 x1, i64 y1, i64 x2, i64 y2, int width)
{
    const double ax = double(x1);
    const double ay = double(y1);
    const double dx = double(x2 - x1);
    const double dy = double(y2 - y1);
    const double length2 = dx * dx + dy * dy;
    const double radius = width / 2.0;
    const double width2 = double(width) * double(width);
    const double bandHalf = radius * std::sqrt(length2); // |cross product| within the band
    constexpr double kInf = std::numeric_limits<double>::infinity();

    // Compared as 4 d^2 <= width^2 (and the cross product against the band), exact for all
    // coordinates a screen can show.
    auto inside = [&](double px, double py) {
        const double qx = px - ax;
        const double qy = py - ay;
        const double t = qx * dx + qy * dy;
        if (t <= 0)
            return 4 * (qx * qx + qy * qy) <= width2;
        if (t >= length2) {
            const double ex = qx - dx;
            const double ey = qy - dy;
            return 4 * (ex * ex + ey * ey) <= width2;
        }
        const double c = qx * dy - qy * dx;
        return 4 * c * c <= width2 * length2;
    };

    const i64 half = width / 2;
    const i64 top = std::max<i64>(std::min(y1, y2) - half, 0);
    const i64 bottom = std::min(std::max(y1, y2) + half, r.height - 1);
    for (i64 y = top; y <= bottom; ++y) {
        const double py = double(y);
        double left = kInf;
        double right = -kInf;
        auto disc = [&](double cx, double cy) {
            const double h2 = radius * radius - (py - cy) * (py - cy);
            if (h2 >= 0) {
                const double h = std::sqrt(h2);
                left = std::min(left, cx - h);
                right = std::max(right, cx + h);
            }
        };
        disc(ax, ay);
        disc(double(x2), double(y2));
        if (length2 > 0) {
            // The band: 0 <= t <= length2 and |c| <= bandHalf, both linear in x on this row.
            double lo = -kInf;
            double hi = kInf;
            auto limit = [&](double slope, double offset, double from, double to) {
                if (slope == 0) {
                    if (offset < from || offset > to)
                        lo = kInf;
                    return;
                }
                double u = (from - offset) / slope;
                double v = (to - offset) / slope;
                if (u > v)
                    std::swap(u, v);
                lo = std::max(lo, ax + u);
                hi = std::min(hi, ax + v);
            };
            const double qy = py - ay;
            limit(dx, qy * dy, 0, length2);
            limit(dy, -qy * dx, -bandHalf, bandHalf);
            if (lo <= hi) {
                left = std::min(left, lo);
                right = std::max(right, hi);
            }
        }
        if (left > right)
            continue;

        // Only ends inside the bitmap need settling; -1 and width stand for "beyond the edge".
        i64 xl = std::max<i64>(i64(std::ceil(std::max(left, -2.0))), -1);
        i64 xr = std::min<i64>(i64(std::floor(std::min(right, double(r.width) + 1))), r.width);
        while (xl <= xr && !inside(double(xl), py))
            ++xl;
        while (xl > 0 && inside(double(xl - 1), py))
            --xl;
        while (xr >= xl && !inside(double(xr), py))
            --xr;
        while (xr < r.width - 1 && xr >= xl && inside(double(xr + 1), py))
            ++xr;
        if (xl <= xr)
            r.span(y, xl, xr);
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
    while (octantY(radius2, end + 1) >= end + 1)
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
    std::fill(pixels_.begin(), pixels_.end(), backColor_);
    CurrentX = 0;
    CurrentY = 0;
    changed(PixelRect{0, 0, width_, height_});
}

void PixelCanvas::setDrawWidth(int width)
{
    drawWidth_ = std::clamp(width, 1, kMaxDrawWidth);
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
        wideLine(raster, px1, py1, px2, py2, drawWidth_);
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
