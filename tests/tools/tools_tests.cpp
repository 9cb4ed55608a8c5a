#include "tools/line_slots.h"
#include "tools/pen_options.h"

#include <gtest/gtest.h>

#include <string>

// Indexes 0 to 3 are thin and 4 to 7 thick in the same colour order, but green and purple were
// given 8 to 11, so index / 4 does not tell the thickness. The erasers are white, 15, and wider
// than the pens.
TEST(PenOptions, EachOptionChoosesItsColourAndWidth)
{
    const struct {
        const char* name;
        int index;
        PenOption expected;
    } cases[] = {
        {"thin red", 0, {{12}, 3, false}},     {"thin yellow", 1, {{14}, 3, false}},
        {"thin blue", 2, {{9}, 3, false}},     {"thin eraser", 3, {{15}, 15, true}},
        {"thick red", 4, {{12}, 6, false}},    {"thick yellow", 5, {{14}, 6, false}},
        {"thick blue", 6, {{9}, 6, false}},    {"thick eraser", 7, {{15}, 25, true}},
        {"thin green", 8, {{10}, 3, false}},   {"thin purple", 9, {{13}, 3, false}},
        {"thick green", 10, {{10}, 6, false}}, {"thick purple", 11, {{13}, 6, false}},
    };
    for (const auto& c : cases) {
        const PenOption option = penOption(c.index);
        EXPECT_EQ(option.penColor.value, c.expected.penColor.value) << c.name;
        EXPECT_EQ(option.drawWidth, c.expected.drawWidth) << c.name;
        EXPECT_EQ(option.eraser, c.expected.eraser) << c.name;
    }
}

// The order is not that of the pen options: index 1 is green here and yellow there.
TEST(LineSlots, EachColourOptionGivesItsPaletteColour)
{
    const struct {
        const char* name;
        int index;
        int colour;
    } cases[] = {
        {"red", 0, 12}, {"green", 1, 10}, {"blue", 2, 9}, {"black", 3, 0}, {"yellow", 4, 14},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineColourOf(c.index).value, c.colour) << c.name;
}

TEST(LineSlots, TheFirstUntickedBoxIsTheNextSlot)
{
    const struct {
        const char* name;
        const char* ticks; // boxes 1 to 7
        int slot;
    } cases[] = {
        {"all free gives slot 1", "0000000", 1},
        {"the first two used give slot 3", "1100000", 3},
        {"a gap before used slots is found first", "1011111", 2},
        {"only the last free gives slot 7", "1111110", 7},
        {"all used gives none", "1111111", 0},
    };
    for (const auto& c : cases) {
        std::array<bool, kLineSlotCount> ticked{};
        for (int i = 0; i < kLineSlotCount; ++i)
            ticked[std::size_t(i)] = c.ticks[i] == '1';
        const std::optional<LineSlot> slot = firstFreeSlot(ticked);
        EXPECT_EQ(slot ? slot->number() : 0, c.slot) << c.name;
    }
}

// A slot is numbered 1 to 7 on its box and indexes straightLines and lineBoxes from 0; no other
// number names one.
TEST(LineSlots, OnlyTheNumbersOneToSevenNameASlot)
{
    // Goes past both ends, so -1, 0 and 8 must give no slot.
    for (int number = -1; number <= kLineSlotCount + 1; ++number) {
        const std::optional<LineSlot> slot = LineSlot::numbered(number);
        ASSERT_EQ(slot.has_value(), number >= 1 && number <= kLineSlotCount) << number;
        if (slot) {
            EXPECT_EQ(slot->number(), number);
            EXPECT_EQ(slot->index(), number - 1);
        }
    }
}
