#include "widgets/line_object.h"

#include "widgets/picture_box.h"

#include <cmath>

LineObject::LineObject(PictureBox* owner, Rgb colour, int width, int layer)
    : owner_(owner), colour_(colour), width_(width), layer_(layer)
{
}

void LineObject::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    // Repaint where the line is while it is visible, so hiding it clears its pixels too.
    visible_ = true;
    repaint();
    visible_ = visible;
}

void LineObject::setBorderColor(Rgb colour)
{
    colour_ = colour;
    repaint();
}

LineObject* LineObject::cloneHidden() const
{
    LineObject* copy = owner_->addLine(colour_, width_, layer_);
    copy->visible_ = false;
    return copy;
}

RectF LineObject::bounds() const
{
    const double margin = width_ / 2.0 + 2.0;
    const double left = std::fmin(x1_, x2_);
    const double top = std::fmin(y1_, y2_);
    return RectF{left, top, double(std::fmax(x1_, x2_)) - left, double(std::fmax(y1_, y2_)) - top}
        .adjusted(-margin, -margin, margin, margin);
}

void LineObject::move(float x1, float y1, float x2, float y2)
{
    repaint();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    repaint();
}

void LineObject::repaint() const
{
    if (visible_)
        owner_->repaintArea(bounds());
}
