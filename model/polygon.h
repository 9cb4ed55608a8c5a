#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One figure's vertices and what is computed from them. Coordinates are pixels of the figure
// canvas, x to the right and y downward; x is a whole number, y of type Y. With `count` vertices,
// entry `count` repeats vertex 0, so edge k always runs from entry k to entry k + 1. Entries
// above `count` keep what an earlier, larger figure left there.
template <typename Y, std::size_t Entries, std::size_t AngleEntries = Entries>
struct Polygon {
    std::array<std::int16_t, Entries> x{};
    std::array<Y, Entries> y{};
    // Directions toward the next and the previous vertex, in degrees counter-clockwise from the
    // positive x axis with y taken upward.
    std::array<double, Entries> dirNext{};
    std::array<double, Entries> dirPrev{};
    // The region's angle at each vertex, whole degrees.
    std::array<double, AngleEntries> angle{};
};
