#pragma once

#include <array>
#include <cstdint>

inline constexpr int kLineSlotCount = 7;

// Palette colour of the straight-line colour option `index` (red, green, blue, black, yellow).
std::int16_t lineColourOf(int index);

// The 1-based number of the first slot whose box is unticked (value 0), or 0 when all are used.
std::int16_t firstFreeSlot(const std::array<int, kLineSlotCount>& ticks);
