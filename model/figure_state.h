#pragma once

#include "model/polygon.h"

#include <cstdint>

// The two nested polygons and everything computed from them.
struct FigureState {
    // Up to 8 vertices and the closing entry; 8 angles.
    Polygon<std::int16_t, 9, 8> outer;
    // Up to 7 vertices and the closing entry; y is held in single precision.
    Polygon<float, 8> inner;
    float bisectorAngle = 0;
    std::int16_t outerCount = 0;
    std::int16_t innerCount = 0;
};
