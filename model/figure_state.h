#pragma once

#include <array>
#include <cstdint>

// The two nested polygons and everything computed from them.
// Coordinates are pixels of the figure canvas, x to the right and y downward. Entry n of the
// outer arrays (m of the inner ones) repeats vertex 0, so edge k always runs from entry k to
// entry k + 1. Entries above n (m) keep what an earlier, larger figure left there.
struct FigureState {
    std::array<std::int16_t, 9> outerX{};
    std::array<std::int16_t, 9> outerY{};
    std::array<std::int16_t, 8> innerX{};
    std::array<float, 8> innerY{};
    // Directions in degrees, counter-clockwise from the positive x axis with y taken upward.
    std::array<double, 9> outerDirNext{};
    std::array<double, 9> outerDirPrev{};
    std::array<double, 8> innerDirNext{};
    std::array<double, 8> innerDirPrev{};
    // The region's angle at each vertex, whole degrees.
    std::array<double, 8> outerAngle{};
    std::array<double, 8> innerAngle{};
    float bisectorAngle = 0;
    std::int16_t outerCount = 0;
    std::int16_t innerCount = 0;
};
