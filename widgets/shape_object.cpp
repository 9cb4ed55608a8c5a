#include "widgets/shape_object.h"

#include "widgets/picture_box.h"

#include <algorithm>

ShapeObject::ShapeObject(PictureBox* owner, Rgb colour, RectF box)
    : owner_(owner), colour_(colour), box_(box)
{
}

void ShapeObject::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    owner_->repaintArea(bounds());
}

RectF ShapeObject::circle() const
{
    const double d = std::min(box_.width, box_.height);
    const double centreX = (box_.left + box_.left + box_.width) / 2;
    const double centreY = (box_.top + box_.top + box_.height) / 2;
    return {centreX - d / 2, centreY - d / 2, d, d};
}

void ShapeObject::place(RectF box)
{
    repaint();
    box_ = box;
    repaint();
}

void ShapeObject::repaint() const
{
    if (visible_)
        owner_->repaintArea(bounds());
}
