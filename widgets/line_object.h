#pragma once

#include "canvas/rgb.h"
#include "widgets/rect_f.h"

class PictureBox;

// A line drawn above a picture box's bitmap. End points are in the box's pixels and may lie
// outside it (what lies outside is clipped); clearing or drawing on the bitmap never touches it.
// Every change reports the pixels it may have changed to the box.
class LineObject {
public:
    LineObject(PictureBox* owner, Rgb colour, int width, int layer);

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void setX2(float v) { move(x1_, y1_, v, y2_); }
    void setY2(float v) { move(x1_, y1_, x2_, v); }
    // X1, Y1, X2, Y2 set in that order, repainted once.
    void setEnds(float x1, float y1, float x2, float y2) { move(x1, y1, x2, y2); }
    // X1 and X2 of a line not in use: beyond the right edge of gamen (846 px wide).
    static constexpr float kParkedX = 1000;
    // Not in use: waits beyond the right edge of the figure canvas, its y values kept.
    void park() { move(kParkedX, y1_, kParkedX, y2_); }
    bool isParked() const { return x1_ == kParkedX && x2_ == kParkedX; }

    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    Rgb BorderColor() const { return colour_; }
    void setBorderColor(Rgb colour);
    int BorderWidth() const { return width_; }
    int layer() const { return layer_; }

    // A new member of this line's control array: same colour, width and layer, hidden.
    LineObject* cloneHidden() const;

    // The pixels the line may cover, for repainting.
    RectF bounds() const;

private:
    void move(float x1, float y1, float x2, float y2);
    void repaint() const;

    PictureBox* owner_;
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool visible_ = true;
    Rgb colour_;
    int width_;
    int layer_;
};
