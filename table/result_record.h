#pragma once

#include <array>
#include <cstdint>

// One recorded case: a column of the result table.
struct ResultRecord {
    std::int16_t outerSides = 0;
    std::int16_t innerSides = 0;
    std::int16_t angleSum = 0;
};

inline constexpr int kMaxColumns = 12;
using ResultRecords = std::array<ResultRecord, 16>;
