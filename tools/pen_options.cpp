#include "tools/pen_options.h"

#include <array>

PenOption penOption(int index)
{
    // Indices 0-3 and 8-9 are the thin row, 4-7 and 10-11 the thick one; 3 and 7 erase.
    static constexpr std::array<PenOption, kPenOptionCount> options{{
        {{12}, 3, false},
        {{14}, 3, false},
        {{9}, 3, false},
        {kBackgroundColour, 15, true},
        {{12}, 6, false},
        {{14}, 6, false},
        {{9}, 6, false},
        {kBackgroundColour, 25, true},
        {{10}, 3, false},
        {{13}, 3, false},
        {{10}, 6, false},
        {{13}, 6, false},
    }};
    return options.at(std::size_t(index));
}
