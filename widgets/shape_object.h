#pragma once

#include "canvas/rgb.h"
#include "widgets/rect_f.h"

class PictureBox;

// A circle outline drawn above a picture box's bitmap: its diameter is the smaller side of its
// box, centred in the box.
class ShapeObject {
public:
    ShapeObject(PictureBox* owner, Rgb colour, RectF box);

    float Left() const { return float(box_.left); }
    float Top() const { return float(box_.top); }
    float Width() const { return float(box_.width); }
    float Height() const { return float(box_.height); }
    void setLeft(float v) { place({v, box_.top, box_.width, box_.height}); }
    void setTop(float v) { place({box_.left, v, box_.width, box_.height}); }
    void setWidth(float v) { place({box_.left, box_.top, v, box_.height}); }

    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    Rgb BorderColor() const { return colour_; }

    // The circle's own square, centred in the box.
    RectF circle() const;
    // The pixels the outline may cover, for repainting.
    RectF bounds() const { return box_.adjusted(-2, -2, 2, 2); }

private:
    void place(RectF box);
    void repaint() const;

    PictureBox* owner_;
    Rgb colour_;
    RectF box_;
    bool visible_ = true;
};
