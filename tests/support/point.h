#pragma once

#include <ostream>
#include <string>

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

// "(x, y)", for a failure message.
inline std::string text(Point p)
{
    std::string out = "(";
    out += std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    return out;
}
