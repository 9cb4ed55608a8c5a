#include "canvas/pixel_canvas.h"

#include "canvas/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace {

using namespace raster;

constexpr Rgb kOpaque = 0xFF000000;
constexpr int kMaxDrawWidth = 32767;

// The rasterisers' view of a buffer `width` pixels wide, cut to `clip`, writing `colour`.
Raster rasterOver(Rgb* bits, int width, const PixelRect& clip, Rgb colour)
{
    return Raster{bits, width, clip.left, clip.top, clip.right, clip.bottom, colour | kOpaque};
}

} // namespace

PixelCanvas::PixelCanvas(int width, int height, Rgb backColor)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      backColor_(backColor | kOpaque), clip_{0, 0, width_, height_}
{
}

void PixelCanvas::setClip(const PixelRect& clip)
{
    clip_ = clip.intersected(PixelRect{0, 0, width_, height_});
}

void PixelCanvas::copyArea(const PixelCanvas& source, const PixelRect& area)
{
    const PixelRect inside = area.intersected(PixelRect{0, 0, width_, height_})
                                 .intersected(PixelRect{0, 0, source.width_, source.height_});
    if (inside.isEmpty())
        return;
    Rgb* const to = buffer();
    const std::size_t count = std::size_t(inside.width());
    for (int y = inside.top; y < inside.bottom; ++y) {
        Rgb* const row = to + std::size_t(y) * std::size_t(width_) + std::size_t(inside.left);
        if (source.blank())
            std::fill_n(row, count, source.backColor_);
        else
            std::copy_n(source.pixels_.data() + std::size_t(y) * std::size_t(source.width_) +
                            std::size_t(inside.left),
                        count, row);
    }
    changed(inside);
}

Rgb* PixelCanvas::buffer() const
{
    if (blank())
        pixels_.assign(std::size_t(width_) * std::size_t(height_), backColor_);
    return pixels_.data();
}

void PixelCanvas::setChangeListener(std::function<void(const PixelRect&)> listener)
{
    listener_ = std::move(listener);
}

void PixelCanvas::changed(const PixelRect& rect)
{
    const PixelRect inside = rect.intersected(PixelRect{0, 0, width_, height_});
    if (inside.isEmpty())
        return;
    drawn_ = drawn_.united(inside);
    if (listener_)
        listener_(inside);
}

FillMarks& PixelCanvas::fillMarks()
{
    fillMarks_.fit(width_, height_);
    return fillMarks_;
}

void PixelCanvas::Cls()
{
    CurrentX = 0;
    CurrentY = 0;
    // A blank canvas is all BackColor already and stays blank.
    const PixelRect area = drawn_;
    if (blank() || area.isEmpty())
        return;
    // White, the background of both picture boxes, is four equal bytes: memset writes them
    // up to twice as fast as a loop of 32-bit stores, as it need not read the old lines first.
    // Rows as wide as the bitmap are one stretch of memory.
    const auto byte = static_cast<unsigned char>(backColor_ & 0xFF);
    const bool bytes = backColor_ == byte * 0x01010101u;
    const bool wholeRows = area.width() == width_;
    const std::size_t count = std::size_t(area.width()) * (wholeRows ? area.height() : 1);
    for (int y = area.top; y < (wholeRows ? area.top + 1 : area.bottom); ++y) {
        Rgb* const from = pixels_.data() + std::size_t(y) * std::size_t(width_) + area.left;
        if (bytes)
            std::memset(from, byte, count * sizeof(Rgb));
        else
            std::fill_n(from, count, backColor_);
    }
    changed(area);
    drawn_ = PixelRect{};
}

void PixelCanvas::setDrawWidth(int width)
{
    width = std::clamp(width, 1, kMaxDrawWidth);
    if (width == drawWidth_)
        return;
    drawWidth_ = width;
    // Row k of the tip, counted away from its centre, holds the pixels j whose centres lie within
    // width / 2 of it. Measured in half pixels from the centre, pixel j is 2j + c across and row k
    // 2k + c down, c being tipCorner: (2j + c)^2 + (2k + c)^2 <= width^2.
    const i64 c = tipCorner(width);
    penRows_.resize(std::size_t(tipAfter(width) + 1));
    const i64 width2 = i64(width) * width;
    for (std::size_t k = 0; k < penRows_.size(); ++k) {
        const i64 down = 2 * i64(k) + c;
        penRows_[k] = int(floorDiv(isqrt(width2 - down * down) - c, 2));
    }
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

    // The segment's box grown by the tip's reach: every pixel the stroke can reach.
    const i64 before = tipBefore(drawWidth_);
    const i64 after = tipAfter(drawWidth_);
    const PixelRect box =
        clippedRect(std::min(px1, px2) - before, std::min(py1, py2) - before,
                    std::max(px1, px2) + after + 1, std::max(py1, py2) + after + 1, clip_);
    if (box.isEmpty())
        return;

    Raster raster = rasterOver(buffer(), width_, clip_, colour);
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

    const i64 before = r + tipBefore(drawWidth_);
    const i64 after = r + tipAfter(drawWidth_);
    const PixelRect box =
        clippedRect(cx - before, cy - before, cx + after + 1, cy + after + 1, clip_);
    if (box.isEmpty())
        return;

    Raster raster = rasterOver(buffer(), width_, clip_, colour);
    if (drawWidth_ == 1)
        thinCircle(raster, cx, cy, r);
    else
        wideCircle(raster, cx, cy, r, drawWidth_);
    changed(box);
}

void PixelCanvas::Print(std::int16_t value)
{
    // A number's text has a sign place: a blank when it is not negative.
    std::string text = std::to_string(value);
    if (value >= 0)
        text.insert(text.begin(), ' ');
    if (width_ == 0 || height_ == 0 || !text_)
        return;

    const Bitmap target{buffer(), width_, height_};
    const double x = CurrentX;
    const double y = CurrentY;
    double lineHeight = 0;
    if (finite(x, y)) {
        const PrintedText printed = text_->draw(target, x, y, text, font_, foreColor_);
        changed(printed.changed);
        lineHeight = printed.lineHeight;
    } else {
        lineHeight = text_->lineHeight(font_);
    }
    // Like a picture box, the next Print goes to the start of the next line.
    CurrentX = 0;
    CurrentY = float(y + lineHeight);
}
