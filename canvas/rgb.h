#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One pixel: 0xAARRGGBB, alpha always 0xFF, the layout of QImage::Format_RGB32.
using Rgb = std::uint32_t;

// The 16 colours of the classic QBColor palette: dark colours 0-7, bright ones 8-15.
inline constexpr std::array<Rgb, 16> kQBColors{
    0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080, 0xFF808000, 0xFFC0C0C0,
    0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF,
};

// The 16-colour palette every colour of the program is an index into; an index outside 0 to 15
// gives black.
constexpr Rgb QBColor(int index)
{
    if (index < 0 || index >= int(kQBColors.size()))
        return kQBColors[0];
    return kQBColors[std::size_t(index)];
}
