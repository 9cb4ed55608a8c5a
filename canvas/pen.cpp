#include "canvas/pen.h"

#include "canvas/raster.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace raster;

constexpr Rgb kOpaque = 0xFF000000;
constexpr int kMaxWidth = 32767;

} // namespace

void Pen::setWidth(int width)
{
    width = std::clamp(width, 1, kMaxWidth);
    if (width == width_)
        return;
    width_ = width;
    // Row k of the tip, counted away from its centre, holds the pixels j whose centres lie within
    // width / 2 of it. Measured in half pixels from the centre, pixel j is 2j + c across and row k
    // 2k + c down, c being tipCorner: (2j + c)^2 + (2k + c)^2 <= width^2.
    const i64 c = tipCorner(width);
    rows_.resize(std::size_t(tipAfter(width) + 1));
    const i64 width2 = i64(width) * width;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const i64 down = 2 * i64(k) + c;
        rows_[k] = int(floorDiv(isqrt(width2 - down * down) - c, 2));
    }
}

Pen::Stroke Pen::line(float x1, float y1, float x2, float y2, const PixelRect& clip) const
{
    double ax = x1;
    double ay = y1;
    double bx = x2;
    double by = y2;
    if (!finite(ax, ay) || !finite(bx, by) || !clipToFar(ax, ay, bx, by))
        return {};
    const i64 px1 = toPixel(ax);
    const i64 py1 = toPixel(ay);
    const i64 px2 = toPixel(bx);
    const i64 py2 = toPixel(by);

    // The segment's box grown by the tip's reach: every pixel the stroke can reach.
    const i64 before = tipBefore(width_);
    const i64 after = tipAfter(width_);
    return Stroke{false,
                  px1,
                  py1,
                  px2,
                  py2,
                  clip,
                  clippedRect(std::min(px1, px2) - before, std::min(py1, py2) - before,
                              std::max(px1, px2) + after + 1, std::max(py1, py2) + after + 1,
                              clip)};
}

Pen::Stroke Pen::circle(float x, float y, float radius, const PixelRect& clip) const
{
    const double cxf = x;
    const double cyf = y;
    const double rf = radius;
    if (!finite(cxf, cyf) || !std::isfinite(rf) || rf < 0 ||
        std::max({std::abs(cxf), std::abs(cyf), rf}) > kFar)
        return {};
    const i64 cx = toPixel(cxf);
    const i64 cy = toPixel(cyf);
    const i64 r = toPixel(rf);

    const i64 before = r + tipBefore(width_);
    const i64 after = r + tipAfter(width_);
    return Stroke{true,
                  cx,
                  cy,
                  r,
                  0,
                  clip,
                  clippedRect(cx - before, cy - before, cx + after + 1, cy + after + 1, clip)};
}

void Pen::draw(const Stroke& s, const PixelWindow& window, Rgb colour) const
{
    if (s.reach.isEmpty())
        return;
    Raster r{window.bits, window.area.width(), window.area.left, window.area.top, s.clip.left,
             s.clip.top,  s.clip.right,        s.clip.bottom,    colour | kOpaque};
    if (s.circle && width_ == 1)
        thinCircle(r, s.x1, s.y1, s.x2);
    else if (s.circle)
        wideCircle(r, s.x1, s.y1, s.x2, width_);
    else if (width_ == 1)
        thinLine(r, s.x1, s.y1, s.x2, s.y2);
    else
        wideLine(r, s.x1, s.y1, s.x2, s.y2, width_, rows_);
}
