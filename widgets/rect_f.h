#pragma once

#include "canvas/pixel_rect.h"

#include <algorithm>
#include <cmath>

// A point in a picture box's pixels.
struct PointF {
    float x = 0;
    float y = 0;
};

// A rectangle in a picture box's pixels with fractional edges: the place of a line object or a
// shape, which need not lie on whole pixels.
struct RectF {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }

    RectF adjusted(double dl, double dt, double dr, double db) const
    {
        return {left + dl, top + dt, width + dr - dl, height + db - dt};
    }

    RectF intersected(const RectF& other) const
    {
        const double l = std::max(left, other.left);
        const double t = std::max(top, other.top);
        const double r = std::min(right(), other.right());
        const double b = std::min(bottom(), other.bottom());
        return l < r && t < b ? RectF{l, t, r - l, b - t} : RectF{};
    }

    // The smallest rectangle of whole pixels that holds this one.
    PixelRect aligned() const
    {
        return {int(std::floor(left)), int(std::floor(top)), int(std::ceil(right())),
                int(std::ceil(bottom()))};
    }
};
