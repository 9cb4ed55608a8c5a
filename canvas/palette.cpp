#include "canvas/rgb.h"

#include <array>

Rgb QBColor(int index)
{
    // The 16 colours of the classic QBColor palette: dark colours 0-7, bright ones 8-15.
    static constexpr std::array<Rgb, 16> palette{
        0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080,
        0xFF808000, 0xFFC0C0C0, 0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF,
        0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF,
    };
    if (index < 0 || index >= int(palette.size()))
        return palette[0];
    return palette[std::size_t(index)];
}
