#include "table/result_record.h"

#include <charconv>
#include <cmath>
#include <limits>

std::int16_t captionNumber(std::string_view caption)
{
    const auto start = caption.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0;
    double value = 0;
    const char* first = caption.data() + start;
    if (std::from_chars(first, caption.data() + caption.size(), value).ec != std::errc{})
        return 0;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return 0;
    return std::int16_t(rounded);
}
