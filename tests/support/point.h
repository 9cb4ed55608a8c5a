#pragma once

#include <ostream>

// A point in a picture box's pixels, as the tests write them.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, Point p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}
