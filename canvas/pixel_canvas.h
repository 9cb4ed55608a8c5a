#pragma once

#include "canvas/fill_marks.h"
#include "canvas/pen.h"
#include "canvas/pixel_rect.h"
#include "canvas/rgb.h"
#include "canvas/text_renderer.h"

#include <cstdint>
#include <functional>
#include <vector>

enum class FillStyle { Solid = 0, Transparent = 1 };

class PixelCanvas;

// The handle FloodFill paints through: the canvas's bitmap with its current fill.
struct DeviceContext {
    PixelCanvas* canvas = nullptr;
};

// A picture box's persistent bitmap and the drawing operations on it.
// Pixels are addressed x to the right, y downward, pixel (x, y) centred on the point (x, y).
// Every operation accepts any coordinates: what lies outside the bitmap is clipped, and NaN or
// infinite coordinates draw nothing. Lines, circles and fills are rasterised here, straight into
// the buffer and without antialiasing, so every pixel they write is exactly the colour given.
// Colours are taken as 0xRRGGBB with the alpha byte forced to 0xFF: every pixel of the buffer has
// alpha 0xFF.
// A canvas nothing has been drawn on holds no buffer: all its pixels are BackColor, and the
// buffer is made, filled with BackColor, when an operation first draws or its bits are first
// asked for. A bitmap that stays empty thus costs no memory.
class PixelCanvas {
public:
    PixelCanvas(int width, int height, Rgb backColor);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb pixel(int x, int y) const
    {
        return blank() ? backColor_
                       : pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    }
    // Whether the canvas holds no buffer yet (every pixel BackColor).
    bool blank() const { return pixels_.empty(); }
    // A rectangle outside which every pixel is BackColor (empty when all are).
    const PixelRect& drawnArea() const { return drawn_; }
    // The buffer, row by row; asking for it makes it. Whoever writes through it may change any
    // pixel, so the whole bitmap counts as drawn on until the next Cls.
    Rgb* bits()
    {
        drawn_ = PixelRect{0, 0, width_, height_};
        return buffer();
    }
    const Rgb* bits() const { return buffer(); }
    // The buffer for an operation that reports every pixel it writes through changed().
    Rgb* bitsToPaint() { return buffer(); }

    // Called with the rectangle each operation changed, so a front end can show just that.
    void setChangeListener(std::function<void(const PixelRect&)> listener);

    Rgb BackColor() const { return backColor_; }

    // Sets the whole bitmap to BackColor and CurrentX, CurrentY to 0, as a picture box does;
    // width and fill settings stay. Only the drawn area can hold other colours, so only it is
    // cleared and reported.
    void Cls();

    // Copies the pixels of `area` that lie inside both the bitmap and the window into the
    // window (BackColor where the canvas is blank, without making its buffer).
    void copyArea(const PixelRect& area, const PixelWindow& window) const;

    // Stroke width in pixels, 1 to 32767; values outside are clamped.
    int DrawWidth() const { return pen_.width(); }
    void setDrawWidth(int width) { pen_.setWidth(width); }

    // A solid segment between the end points rounded to whole pixels (to nearest, ties to even).
    // Width 1: an 8-connected chain from end to end, both ends drawn, the same segment (in either
    // direction) always covering the same pixels. Wider: every pixel whose centre lies within half
    // the width of the segment between two round tips, so segments have round ends and a chain
    // of them joins smoothly, and a pen is as many pixels across as its width, lines and dots
    // alike. A tip of an odd width is centred on its end pixel's centre; an even width has no
    // middle pixel, so its tip is centred on the end pixel's top left corner and reaches one pixel
    // further left and up than right and down (width 6 covers x - 3 to x + 2). End points beyond
    // 2^28 pixels are first moved along the segment to that distance.
    void Line(float x1, float y1, float x2, float y2, Rgb colour);

    // A circle outline around (x, y), centre and radius rounded to whole pixels like Line's end
    // points. Width 1: the 8-connected midpoint circle. Wider: every pixel whose centre lies within
    // half the width of the circle, its centre placed like Line's tips (on the top left corner of
    // the centre pixel for an even width), so the ring is as many pixels across as its width and a
    // circle of radius 0 is Line's dot. FillStyle does not change it (the program draws circles
    // only while the fill is transparent). A negative radius, or a centre or radius beyond 2^28
    // pixels, draws nothing.
    void Circle(float x, float y, float radius, Rgb colour);

    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    Rgb FillColor() const { return fillColor_; }
    void setFillColor(Rgb colour) { fillColor_ = colour; }

    DeviceContext hDC() { return DeviceContext{this}; }

    float CurrentX = 0;
    float CurrentY = 0;
    void setFont(const FontSpec& font) { font_ = font; }
    const FontSpec& font() const { return font_; }
    void setForeColor(Rgb colour) { foreColor_ = colour; }
    // What Print draws its text with; the front end provides it.
    void setTextRenderer(const TextRenderer* renderer) { text_ = renderer; }

    // Prints the number's decimal text, with a blank in the sign place when it is not
    // negative, its top left at (CurrentX, CurrentY), in the font and ForeColor; the
    // background between the glyphs is left as it is. The text is drawn by the text renderer
    // and may be antialiased, so it is no fill border. Afterwards CurrentX is 0 and CurrentY one
    // line further down, as after a picture box's Print. Without a renderer it does nothing.
    void Print(std::int16_t value);

    // Called by the operations (and FloodFill) after they wrote into the buffer; adds the part
    // of the rectangle inside the bitmap to the drawn area and reports it to the listener,
    // unless that part is empty.
    void changed(const PixelRect& rect);

    // Where FloodFill records the pixels it has painted, sized for the bitmap on first use and
    // kept between fills, so that a fill allocates no bitmap of its own; all clear between fills.
    FillMarks& fillMarks();

private:
    // Draws a stroke of the pen into the buffer and reports what it reached.
    void draw(const Pen::Stroke& stroke, Rgb colour);
    // The buffer, made and filled with BackColor first if the canvas is blank. Making it does not
    // change a pixel's value, so readers may make it too.
    Rgb* buffer() const;

    int width_;
    int height_;
    Rgb backColor_;
    mutable std::vector<Rgb> pixels_;
    Pen pen_;
    FillStyle fillStyle_ = FillStyle::Transparent;
    Rgb fillColor_ = 0xFF000000;
    Rgb foreColor_ = 0xFF000000;
    FontSpec font_;
    const TextRenderer* text_ = nullptr;
    std::function<void(const PixelRect&)> listener_;
    // A rectangle outside which every pixel is BackColor: what was drawn since the last Cls.
    PixelRect drawn_;
    FillMarks fillMarks_;
};

// Border-mode flood fill, 4-connected: paints with the context's current fill every pixel
// reachable from (x, y) through horizontally or vertically adjacent pixels that are not of the
// border colour, pixels already of the fill colour included. A start on the border colour or
// outside the bitmap, or a transparent fill, paints nothing. Returns whether it painted.
bool FloodFill(DeviceContext hdc, std::int32_t x, std::int32_t y, Rgb border);
