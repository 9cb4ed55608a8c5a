#pragma once

#include <cstdint>

// Which annotation tool is on and how it draws. Flags are 0 or 1; colours are palette indices.
struct ToolState {
    std::int16_t memoMode = 0; // the freehand pen is on
    std::int16_t penDown = 0;  // the left button is held with the pen on, on either box
    std::int16_t lineMode = 0; // the straight-line tool is on
    std::int16_t lineDragging = 0;
    std::int16_t lineSlot = 0; // 1-based slot the next straight line goes into, 0 for none
    std::int16_t penColor = 0; // 15, the background, is the eraser
    std::int16_t lineColor = 0;
    std::int16_t gridShown = 0;
};
