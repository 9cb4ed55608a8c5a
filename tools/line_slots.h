#pragma once

#include "tools/palette_index.h"

#include <array>
#include <cstdint>
#include <optional>

inline constexpr int kLineSlotCount = 7;

// One of the seven straight-line slots: its line is straightLines(index()) and its box
// lineBoxes(index()), the box captioned number().
class LineSlot {
public:
    // The slot numbered 1 to 7; none for any other number (0 is "no slot").
    static constexpr std::optional<LineSlot> numbered(int number)
    {
        if (number < 1 || number > kLineSlotCount)
            return std::nullopt;
        return LineSlot(number - 1);
    }
    constexpr int index() const { return index_; }
    constexpr int number() const { return index_ + 1; }

    bool operator==(const LineSlot&) const = default;

private:
    explicit constexpr LineSlot(int index) : index_(std::int8_t(index)) {}
    std::int8_t index_;
};

// Palette colour of the straight-line colour option `index` (red, green, blue, black, yellow).
PaletteIndex lineColourOf(int index);

// The first slot whose box is unticked, or none when all are used.
std::optional<LineSlot> firstFreeSlot(const std::array<bool, kLineSlotCount>& ticked);
