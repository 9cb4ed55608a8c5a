#pragma once

#include <QColor>
#include <QRectF>

class PictureBox;

// A circle outline drawn above a picture box's bitmap: its diameter is the smaller side of its
// box, centred in the box.
class ShapeObject {
public:
    ShapeObject(PictureBox* owner, QColor colour, QRectF box);

    float Left() const { return float(box_.left()); }
    float Top() const { return float(box_.top()); }
    float Width() const { return float(box_.width()); }
    float Height() const { return float(box_.height()); }
    void setLeft(float v) { place(QRectF(v, box_.top(), box_.width(), box_.height())); }
    void setTop(float v) { place(QRectF(box_.left(), v, box_.width(), box_.height())); }
    void setWidth(float v) { place(QRectF(box_.left(), box_.top(), v, box_.height())); }

    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    QColor BorderColor() const { return colour_; }

    // The circle's own square, centred in the box.
    QRectF circle() const;

private:
    void place(QRectF box);
    void repaint() const;

    PictureBox* owner_;
    QColor colour_;
    QRectF box_;
    bool visible_ = true;
};
