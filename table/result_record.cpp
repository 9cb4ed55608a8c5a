#include "table/result_record.h"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

std::int16_t captionNumber(std::string_view caption)
{
    const auto start = caption.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0;
    // Read in the classic locale, whatever the program's: the caption's decimal point is '.'.
    // (The C++ library of Debian's emscripten has no std::from_chars for floating point.)
    std::istringstream text{std::string(caption.substr(start))};
    text.imbue(std::locale::classic());
    double value = 0;
    if (!(text >> value))
        return 0;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return 0;
    return std::int16_t(rounded);
}
