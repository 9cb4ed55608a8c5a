#pragma once

#include "tools/palette_index.h"

// What each of the twelve pen options chooses. The erasers draw in the background colour with
// a wide pen, and show a cursor circle as wide as their stroke.
struct PenOption {
    PaletteIndex penColor;
    int drawWidth;
    bool eraser;
};

inline constexpr int kPenOptionCount = 12;

PenOption penOption(int index);
