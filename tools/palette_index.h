#pragma once

#include <cstdint>

// An index 0 to 15 into the QBColor palette, the colour of a pen stroke or a straight line.
struct PaletteIndex {
    std::int16_t value = 0;

    bool operator==(const PaletteIndex&) const = default;
};

// Palette colour 15, white, the background of both boxes: the eraser's colour.
inline constexpr PaletteIndex kBackgroundColour{15};
