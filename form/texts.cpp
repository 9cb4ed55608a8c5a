#include "form/texts.h"

namespace texts {

const char* figureName(int sides)
{
    switch (sides) {
    case 3:
        return "三角形";
    case 4:
        return "四角形";
    case 5:
        return "五角形";
    case 6:
        return "六角形";
    case 7:
        return "七角形";
    case 8:
        return "八角形";
    default:
        return "";
    }
}

} // namespace texts
