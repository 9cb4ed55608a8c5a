#pragma once

#include "tools/line_slots.h"
#include "tools/palette_index.h"

#include <optional>

// The annotation tool that is on: the two exclude each other.
enum class Tool { None, Pen, Line };

// Which annotation tool is on, the drag under way with it, and how it draws.
struct ToolState {
    Tool active = Tool::None;
    // The left button is held with the pen on, on either box; only while `active` is Pen.
    bool penDown = false;
    // A straight line is being laid into `lineSlot`; only while `active` is Line.
    bool lineDragging = false;
    // The slot the next straight line goes into: always one while the line tool is on. Switching
    // the tool off keeps it.
    std::optional<LineSlot> lineSlot;
    PaletteIndex penColor;  // kBackgroundColour is the eraser
    PaletteIndex lineColor; // of the next straight line
    bool gridShown = false;
};
