#include "widgets/picture_box.h"

#include <algorithm>
#include <utility>

namespace {

// The pixels of one band: 64 KB, a few dozen rows of a box, which stay in the processor's
// cache between composing them and the front end's copy.
constexpr int kBandPixels = 16384;

} // namespace

PictureBox::PictureBox(std::string name, ControlBox box, Rgb backColor)
    : Control(ControlKind::PictureBox, std::move(name), -1, box, {}, {}),
      canvas_(box.width, box.height, backColor)
{
    canvas_.setChangeListener([this](const PixelRect& r) { changed(r); });
    const PointerHandler none = [](const PointerEvent&) {};
    onPointer(none, none, none);
}

LineObject* PictureBox::addLine(Rgb colour, int width, int layer)
{
    auto line = std::make_unique<LineObject>(this, colour, width, layer);
    auto after = std::find_if(lines_.begin(), lines_.end(),
                              [layer](const auto& other) { return other->layer() > layer; });
    return lines_.insert(after, std::move(line))->get();
}

ShapeObject* PictureBox::addShape(Rgb colour, RectF box)
{
    shapes_.push_back(std::make_unique<ShapeObject>(this, colour, box));
    return shapes_.back().get();
}

void PictureBox::repaintArea(const RectF& area)
{
    const RectF clipped = area.intersected(RectF{0, 0, double(width()), double(height())});
    if (!clipped.isEmpty())
        changed(clipped.aligned());
}

PixelRect PictureBox::takeDirty()
{
    return std::exchange(dirty_, PixelRect{});
}

void PictureBox::compose(const PixelRect& area, const std::function<void(const Band&)>& show)
{
    const PixelRect inside = area.intersected(PixelRect{0, 0, width(), height()});
    if (inside.isEmpty())
        return;
    const int rows = std::min(std::max(kBandPixels / inside.width(), 1), inside.height());
    band_.resize(std::size_t(rows) * std::size_t(inside.width()));
    for (int top = inside.top; top < inside.bottom; top += rows) {
        const PixelRect band{inside.left, top, inside.right, std::min(top + rows, inside.bottom)};
        composeBand(PixelWindow{band_.data(), band});
        show(Band{band, band_.data()});
    }
}

void PictureBox::composeBand(const PixelWindow& band)
{
    canvas_.copyArea(band.area, band);
    for (const auto& line : lines_) {
        if (!line->Visible())
            continue;
        pen_.setWidth(line->BorderWidth());
        pen_.draw(pen_.line(line->X1(), line->Y1(), line->X2(), line->Y2(), band.area), band,
                  line->BorderColor());
    }
    // A shape's outline lies inside its box: around the middle pixel of the d pixels its
    // circle's square covers, through the outermost of them.
    pen_.setWidth(1);
    for (const auto& shape : shapes_) {
        if (!shape->Visible())
            continue;
        const RectF circle = shape->circle();
        pen_.draw(pen_.circle(float(circle.left + circle.width / 2),
                              float(circle.top + circle.height / 2), float((circle.width - 1) / 2),
                              band.area),
                  band, shape->BorderColor());
    }
}

PixelRect PictureBox::drawnArea() const
{
    const RectF inside{0, 0, double(width()), double(height())};
    PixelRect area = canvas_.drawnArea();
    for (const auto& line : lines_)
        if (line->Visible())
            area = area.united(line->bounds().intersected(inside).aligned());
    for (const auto& shape : shapes_)
        if (shape->Visible())
            area = area.united(shape->bounds().intersected(inside).aligned());
    return area;
}

void PictureBox::onPointer(PointerHandler down, PointerHandler move, PointerHandler up)
{
    down_ = std::move(down);
    move_ = std::move(move);
    up_ = std::move(up);
}

void PictureBox::pointer(const PointerEvent& event) const
{
    switch (event.kind) {
    case PointerEvent::Kind::Press:
        down_(event);
        break;
    case PointerEvent::Kind::Move:
        move_(event);
        break;
    case PointerEvent::Kind::Release:
        up_(event);
        break;
    }
}

void PictureBox::changed(const PixelRect& area)
{
    dirty_ = dirty_.united(area);
}
