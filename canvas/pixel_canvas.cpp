#include "canvas/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr Rgb kOpaque = 0xFF000000;

} // namespace

PixelCanvas::PixelCanvas(int width, int height, Rgb backColor)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), backColor_(backColor | kOpaque)
{
}

void PixelCanvas::copyArea(const PixelRect& area, const PixelWindow& window) const
{
    const PixelRect inside =
        area.intersected(PixelRect{0, 0, width_, height_}).intersected(window.area);
    if (inside.isEmpty())
        return;
    const std::size_t count = std::size_t(inside.width());
    for (int y = inside.top; y < inside.bottom; ++y) {
        Rgb* const row = window.bits +
                         std::size_t(y - window.area.top) * std::size_t(window.area.width()) +
                         std::size_t(inside.left - window.area.left);
        if (blank())
            std::fill_n(row, count, backColor_);
        else
            std::copy_n(pixels_.data() + std::size_t(y) * std::size_t(width_) +
                            std::size_t(inside.left),
                        count, row);
    }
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
    // without reading the old lines first, which a loop of 32-bit stores does not.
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

void PixelCanvas::Line(float x1, float y1, float x2, float y2, Rgb colour)
{
    draw(pen_.line(x1, y1, x2, y2, PixelRect{0, 0, width_, height_}), colour);
}

void PixelCanvas::Circle(float x, float y, float radius, Rgb colour)
{
    draw(pen_.circle(x, y, radius, PixelRect{0, 0, width_, height_}), colour);
}

void PixelCanvas::draw(const Pen::Stroke& stroke, Rgb colour)
{
    // A stroke that reaches no pixel of the bitmap leaves a blank canvas without a buffer.
    if (stroke.reach.isEmpty())
        return;
    pen_.draw(stroke, PixelWindow{buffer(), PixelRect{0, 0, width_, height_}}, colour);
    changed(stroke.reach);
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
    if (std::isfinite(x) && std::isfinite(y)) {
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
