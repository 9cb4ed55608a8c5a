#pragma once

#include "tools/palette_index.h"
#include "tools/pen_options.h"
#include "widgets/picture_box.h"

#include <optional>

// The two boxes the pen writes on: the figure's and the table's.
enum class PenBox { Figure, Table };

// What the pen reaches of the window: each box it writes on, and the circle that shows the
// eraser there.
class PenSurfaces {
public:
    virtual PictureBox& penBox(PenBox which) = 0;
    virtual ShapeObject& eraserCursor(PenBox which) = 0;

protected:
    ~PenSurfaces() = default;
};

// The freehand pen and its erasers: a press starts a stroke, each move draws the segment from
// the box's last pointer position in the pen's colour and width, the release ends it.
class PenTool {
public:
    explicit PenTool(PenSurfaces& surfaces) : surfaces_(surfaces) {}

    PaletteIndex colour() const { return colour_; }
    void setColour(PaletteIndex colour) { colour_ = colour; }
    // The option's colour, and its width on both boxes; an eraser shows its cursor circle, as
    // wide as its stroke, on each box.
    void choose(const PenOption& option);
    void hideEraserCursors();

    // Only from a press to the release (or whatever ends the stroke).
    bool drawing() const { return stroke_.has_value(); }
    void press() { stroke_.emplace(); }
    // The eraser's circle follows the pointer; during a stroke the segment is drawn. Returns
    // whether it drew.
    bool move(PenBox on, float x, float y);
    void release() { stroke_.reset(); }

private:
    // The left button is held with the pen on: a move on either box draws.
    struct Stroke {};

    PenSurfaces& surfaces_;
    std::optional<Stroke> stroke_;
    PaletteIndex colour_;
};
