/*
 * Changes a line's place, colour and visibility, and has the owning picture box repaint the pixels
 * concerned. The line draws nothing itself: the box reads its values when it paints.
 */
#include "window/line_object.h"

#include "window/picture_box.h"

#include <cmath>

LineObject::LineObject(PictureBox* owner, QColor colour, int width, int layer)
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

void LineObject::setBorderColor(QColor colour)
{
    colour_ = colour;
    repaint();
}

// The copy takes colour, width and layer but not the end points, and it belongs to the picture box
// like any other line.
LineObject* LineObject::cloneHidden() const
{
    LineObject* copy = owner_->addLine(colour_, width_, layer_);
    copy->visible_ = false;
    return copy;
}

QRectF LineObject::bounds() const
{
    // Half the pen width covers the stroke and its round caps, and 2 more pixels allow for
    // rounding. A line of width 4 gets a margin of 4.
    const qreal margin = width_ / 2.0 + 2.0;
    return QRectF(QPointF(std::fmin(x1_, x2_), std::fmin(y1_, y2_)),
                  QPointF(std::fmax(x1_, x2_), std::fmax(y1_, y2_)))
        .adjusted(-margin, -margin, margin, margin);
}

void LineObject::move(float x1, float y1, float x2, float y2)
{
    // Marks the old place while the ends still describe it; without this call the old stroke would
    // stay on screen.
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
