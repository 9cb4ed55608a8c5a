#include "table/result_record.h"

#include <cmath>
#include <limits>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Reads "[-]digits[.digits]" by hand: the same in every locale and in every standard library
// (not all of them parse floating point with std::from_chars yet).
std::int16_t captionNumber(std::string_view caption)
{
    const auto start = caption.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0;
    std::size_t i = start;
    const bool negative = caption[i] == '-';
    if (negative)
        ++i;
    double mantissa = 0;
    double scale = 1;
    bool anyDigit = false;
    for (; i < caption.size() && isDigit(caption[i]); ++i, anyDigit = true)
        mantissa = mantissa * 10 + (caption[i] - '0');
    if (i < caption.size() && caption[i] == '.') {
        for (++i; i < caption.size() && isDigit(caption[i]); ++i, anyDigit = true) {
            mantissa = mantissa * 10 + (caption[i] - '0');
            scale *= 10;
        }
    }
    if (!anyDigit)
        return 0;
    const double value = (negative ? -mantissa : mantissa) / scale;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return 0;
    return std::int16_t(rounded);
}
