#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// One recorded case: a column of the result table.
struct ResultRecord {
    std::int16_t outerSides = 0;
    std::int16_t innerSides = 0;
    std::int16_t angleSum = 0;
};

inline constexpr int kMaxColumns = 12;
using ResultRecords = std::array<ResultRecord, 16>;

// The number a caption starts with, leading blanks skipped (" 1260" is 1260), rounded to the
// nearest 16-bit integer with ties to even; 0 when no number follows.
std::int16_t captionNumber(std::string_view caption);
