#pragma once

#include "tools/palette_index.h"

// The annotation tool that is on: the two exclude each other.
enum class Tool { None, Pen, Line };

// Which annotation tool is on, how the pen draws, and whether the grid shows.
struct ToolState {
    Tool active = Tool::None;
    // The left button is held with the pen on, on either box; only while `active` is Pen.
    bool penDown = false;
    PaletteIndex penColor; // kBackgroundColour is the eraser
    bool gridShown = false;
};
