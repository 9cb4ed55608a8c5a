#pragma once

#include "canvas/rgb.h"
#include "form/form1.h"
#include "tests/support/canvas_probes.h"
#include "tests/support/point.h"
#include "tests/support/test_text.h"

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

// The form's logic without any window: controls are clicked through their click(), the picture
// boxes get the mouse through their entry points, as a front end passes them on. Text is drawn
// and measured by testText(), the renderer each test executable links.

// How GoogleTest prints the tool state's values in a failure.
inline void PrintTo(PaletteIndex colour, std::ostream* out)
{
    *out << "palette colour " << colour.value;
}
inline void PrintTo(LineSlot slot, std::ostream* out)
{
    *out << "slot " << slot.number();
}
inline void PrintTo(Tool tool, std::ostream* out)
{
    *out << (tool == Tool::Pen ? "the pen" : tool == Tool::Line ? "the line tool" : "no tool");
}

// The buttons held, as a front end reports them with every move: 1 left, 2 right, 4 middle.
inline int heldButtons = 0;

// A pointer event from the codes the tests write: `button` pressed or released and the bits of
// `held` 1 left, 2 right, 4 middle; `shift` 1 shift, 2 ctrl, 4 alt.
inline PointerEvent codedPointerEvent(PointerEvent::Kind kind, int button, int held, int shift,
                                      float x, float y)
{
    const MouseButton pressed = button == 1   ? MouseButton::Left
                                : button == 2 ? MouseButton::Right
                                : button == 4 ? MouseButton::Middle
                                              : MouseButton::None;
    return {kind,
            pressed,
            {(held & 1) != 0, (held & 2) != 0, (held & 4) != 0},
            {(shift & 1) != 0, (shift & 2) != 0, (shift & 4) != 0},
            x,
            y};
}

// The same with the buttons held that were pressed and not released (heldButtons).
inline PointerEvent pointerEvent(PointerEvent::Kind kind, int button, Point at)
{
    return codedPointerEvent(kind, button, heldButtons, 0, float(at.x), float(at.y));
}

inline void press(PictureBox* box, int button, Point at)
{
    heldButtons |= button;
    box->pointer(pointerEvent(PointerEvent::Kind::Press, button, at));
}

// A move with the buttons held that were pressed and not released.
inline void moveTo(PictureBox* box, Point at)
{
    box->pointer(pointerEvent(PointerEvent::Kind::Move, 0, at));
}

inline void release(PictureBox* box, int button, Point at)
{
    heldButtons &= ~button;
    box->pointer(pointerEvent(PointerEvent::Kind::Release, button, at));
}

// A press and its release at one point, without a move.
inline void clickAt(PictureBox* box, int button, Point at)
{
    press(box, button, at);
    release(box, button, at);
}

// A pointer move with no button held.
inline void hover(PictureBox* box, Point at)
{
    box->pointer({PointerEvent::Kind::Move, MouseButton::None, {}, {}, float(at.x), float(at.y)});
}

// A drag with one button: pressed at the first point, moved to each following one, released at
// the last (a single point is a click without a move).
inline void drag(PictureBox* box, std::initializer_list<Point> path, int button = 1)
{
    const std::vector<Point> points(path);
    press(box, button, points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        moveTo(box, points[i]);
    release(box, button, points.back());
}

// A circle's or rectangle's centre and size, (x, y) and (width, height).
inline std::pair<double, double> centreOf(const RectF& r)
{
    return {r.left + r.width / 2, r.top + r.height / 2};
}
inline std::pair<double, double> sizeOf(const RectF& r)
{
    return {r.width, r.height};
}

// A colour of its red, green and blue parts, and one part of a colour.
constexpr Rgb rgb(int red, int green, int blue)
{
    return 0xFF000000u | Rgb(red) << 16 | Rgb(green) << 8 | Rgb(blue);
}
constexpr int redOf(Rgb colour)
{
    return int(colour >> 16 & 0xFF);
}
constexpr int greenOf(Rgb colour)
{
    return int(colour >> 8 & 0xFF);
}
constexpr int blueOf(Rgb colour)
{
    return int(colour & 0xFF);
}

// The rows of column x, from top to bottom within [top, bottom], that have the colour.
inline std::vector<int> rowsOfColour(const PixelCanvas& canvas, int x, int top, int bottom,
                                     Rgb colour)
{
    std::vector<int> rows;
    for (int y = top; y <= bottom; ++y) {
        if (canvas.pixel(x, y) == colour)
            rows.push_back(y);
    }
    return rows;
}

// A stroke's cross-section: `width` rows in one unbroken run that contains the pointer's row.
inline bool crossSectionIs(const std::vector<int>& rows, int width, int pointerRow)
{
    if (int(rows.size()) != width)
        return false;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i] != rows[i - 1] + 1)
            return false;
    }
    return rows.front() <= pointerRow && pointerRow <= rows.back();
}

inline bool isWhite(Rgb pixel)
{
    return pixel == QBColor(15);
}

// Ink of black text: every channel well below the white background.
inline bool isDark(Rgb pixel)
{
    return redOf(pixel) < 128 && greenOf(pixel) < 128 && blueOf(pixel) < 128;
}
