#pragma once

// FloodFill with a chosen row search, for the canvas and its tests: FloodFill itself uses the
// fastest one the compiler targets, and the tests check that every one paints the same.

#include "canvas/pixel_canvas.h"
#include "canvas/row_scan.h"

#include <cstdint>

// FloodFill on the canvas with its current fill, searching rows with `scan`.
template <RowScan scan>
bool floodFill(PixelCanvas& canvas, std::int32_t x, std::int32_t y, Rgb border);
