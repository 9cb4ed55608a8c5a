/*
 * Moves, resizes, shows and hides a circle by marking its old and new areas for repainting in the
 * owning picture box.
 */
#include "window/shape_object.h"

#include "window/picture_box.h"

#include <algorithm>

ShapeObject::ShapeObject(PictureBox* owner, QColor colour, QRectF box)
    : owner_(owner), colour_(colour), box_(box)
{
}

void ShapeObject::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    // Calls the owner directly, because repaint() does nothing once visible_ is false and the
    // hidden circle would stay on screen.
    owner_->repaintArea(box_.adjusted(-2, -2, 2, 2));
}

QRectF ShapeObject::circle() const
{
    const qreal d = std::min(box_.width(), box_.height());
    return QRectF(box_.center().x() - d / 2, box_.center().y() - d / 2, d, d);
}

void ShapeObject::place(QRectF box)
{
    repaint();
    box_ = box;
    repaint();
}

void ShapeObject::repaint() const
{
    if (visible_)
        owner_->repaintArea(box_.adjusted(-2, -2, 2, 2));
}
