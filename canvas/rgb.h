#pragma once

#include <cstdint>

// One pixel: 0xAARRGGBB, alpha always 0xFF, the layout of QImage::Format_RGB32.
using Rgb = std::uint32_t;

// The 16-colour palette every colour of the program is an index into; an index outside 0 to 15
// gives black.
Rgb QBColor(int index);
