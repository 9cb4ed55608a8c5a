#pragma once

#include "canvas/pixel_rect.h"
#include "canvas/rgb.h"

#include <cstdint>
#include <vector>

// A buffer that holds the pixels of `area` row by row, area.width() pixels a row, addressed in
// the coordinates strokes are given in: a whole bitmap ({0, 0, width, height}) or a band of its
// rows.
struct PixelWindow {
    Rgb* bits;
    PixelRect area;
};

// A stroke width with its round tip, and the segments and circle outlines the canvas's Line and
// Circle draw with it (see PixelCanvas for their pixels). A stroke is rounded to whole pixels
// once and can then be drawn into any window: its pixels depend only on its coordinates, never
// on the window or the clip, so a bitmap composed band by band is the bitmap composed whole.
class Pen {
public:
    // A segment or circle in whole pixels, with the clip it is drawn under and the part of the
    // clip it can reach (empty when it draws nothing there).
    struct Stroke {
        bool circle = false;
        std::int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a circle's centre is x1, y1, its radius x2
        PixelRect clip;
        PixelRect reach;
    };

    Pen() { setWidth(1); }

    // Stroke width in pixels, 1 to 32767; values outside are clamped.
    int width() const { return width_; }
    void setWidth(int width);

    // The end points or the centre and radius rounded to whole pixels (to nearest, ties to even).
    Stroke line(float x1, float y1, float x2, float y2, const PixelRect& clip) const;
    Stroke circle(float x, float y, float radius, const PixelRect& clip) const;

    // Writes the stroke's pixels inside its clip, which lies inside the window, in `colour`
    // with the alpha byte forced to 0xFF.
    void draw(const Stroke& stroke, const PixelWindow& window, Rgb colour) const;

private:
    int width_ = 0;
    // Row k of the round tip, counted outwards from its centre either way, holds the pixels
    // x - c - rows_[k] to x + rows_[k] around the tip's pixel x, c being 1 for an even width (the
    // centre on a corner) and 0 for an odd one.
    std::vector<int> rows_;
};
