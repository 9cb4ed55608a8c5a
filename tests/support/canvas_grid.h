#pragma once

#include "canvas/pixel_canvas.h"

#include <string>
#include <vector>

// A canvas as rows of letters, for tests that write the pixels they expect as a picture:
// '.' white, '#' black, 'g' grey, 'r' red, 'b' blue, '?' any other colour.
inline char letterOf(Rgb p)
{
    if (p == QBColor(15))
        return '.';
    if (p == QBColor(0))
        return '#';
    if (p == QBColor(7))
        return 'g';
    if (p == QBColor(12))
        return 'r';
    return p == QBColor(9) ? 'b' : '?';
}

inline std::vector<std::string> gridOf(const PixelCanvas& canvas)
{
    std::vector<std::string> rows;
    for (int y = 0; y < canvas.height(); ++y) {
        std::string row;
        for (int x = 0; x < canvas.width(); ++x)
            row += letterOf(canvas.pixel(x, y));
        rows.push_back(row);
    }
    return rows;
}
