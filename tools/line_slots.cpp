#include "tools/line_slots.h"

PaletteIndex lineColourOf(int index)
{
    static constexpr std::array<PaletteIndex, 5> colours{{{12}, {10}, {9}, {0}, {14}}};
    // A negative index becomes a huge size_t, so at() throws for it just as for 5 and above.
    return colours.at(std::size_t(index));
}

std::optional<LineSlot> firstFreeSlot(const std::array<bool, kLineSlotCount>& ticked)
{
    for (int i = 0; i < kLineSlotCount; ++i) {
        if (!ticked[std::size_t(i)])
            return LineSlot::numbered(i + 1);
    }
    return std::nullopt;
}
