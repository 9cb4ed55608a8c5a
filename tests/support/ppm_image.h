#pragma once

#include "canvas/rgb.h"

#include <functional>
#include <string>

// Writes a width x height picture as a binary PPM, which any image viewer opens, with each
// pixel's colour from `pixel(x, y)`; false if the file cannot be written.
bool savePpm(const std::string& file, int width, int height,
             const std::function<Rgb(int x, int y)>& pixel);
