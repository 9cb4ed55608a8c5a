#pragma once

#include "form/form1.h"

#include <string>

// The rules the window keeps after every event, whatever came before. `grab` is the picture box
// that holds the pointer, nullptr while no button is held. Returns the first broken rule,
// described, or an empty string.
std::string brokenRule(const Form1& form, const PictureBox* grab);

// The first pixel in `area` that is not one of the 16 palette colours with alpha 0xFF, or an
// empty string. Every drawing on gamen is palette colours without antialiasing.
std::string nonPalettePixel(const PixelCanvas& canvas, const PixelRect& area);

// The first pixel in `area` whose alpha is not 0xFF, or an empty string. The table's numbers
// are antialiased text, so its pixels are opaque but not all palette colours.
std::string nonOpaquePixel(const PixelCanvas& canvas, const PixelRect& area);
