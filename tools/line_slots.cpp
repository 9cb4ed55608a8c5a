#include "tools/line_slots.h"

std::int16_t lineColourOf(int index)
{
    static constexpr std::array<std::int16_t, 5> colours{12, 10, 9, 0, 14};
    return colours.at(std::size_t(index));
}

std::int16_t firstFreeSlot(const std::array<int, kLineSlotCount>& ticks)
{
    for (int i = 0; i < kLineSlotCount; ++i) {
        if (ticks[std::size_t(i)] == 0)
            return std::int16_t(i + 1);
    }
    return 0;
}
