#include "model/preset_figures.h"

#include <array>
#include <cstddef>
#include <span>

namespace {

struct Vertex {
    std::int16_t x;
    std::int16_t y;
};

// The shapes of one figure by side count, from `fewestSides` up: row r holds the shape of
// fewestSides + r sides, vertex 0 first; the entries after its last vertex are unused.
struct PresetTable {
    int fewestSides;
    Vertex shapes[5][8];

    std::span<const Vertex> shape(int row) const
    {
        return {shapes[row], std::size_t(fewestSides + row)};
    }
};

// Every shape runs counter-clockwise as seen on the screen and is convex, which is what makes
// the angle rule give interior angles; every inner shape lies strictly inside every outer one,
// and no edge is vertical. The octagon is the heptagon with (550, 50) added as vertex 7.
// The tables keep one shape a row.
// clang-format off
constexpr PresetTable kOuterShapes{
    4,
    {{{200, 200}, {250, 400}, {650, 400}, {550, 50}},
     {{225, 100}, {250, 375}, {575, 425}, {650, 225}, {500, 50}},
     {{425, 50}, {225, 150}, {200, 350}, {400, 425}, {600, 375}, {625, 175}},
     {{400, 25}, {250, 125}, {200, 275}, {275, 425}, {550, 425}, {675, 325}, {650, 175}},
     {{400, 25}, {250, 125}, {200, 275}, {275, 425}, {550, 425}, {675, 325}, {650, 175},
      {550, 50}}}};
constexpr PresetTable kInnerShapes{
    3,
    {{{425, 200}, {350, 325}, {500, 325}},
     {{375, 200}, {350, 325}, {500, 325}, {525, 250}},
     {{350, 250}, {375, 325}, {450, 350}, {525, 275}, {450, 200}},
     {{375, 225}, {350, 300}, {400, 350}, {475, 350}, {525, 275}, {450, 200}},
     {{375, 225}, {350, 300}, {400, 350}, {450, 350}, {500, 325}, {525, 250}, {450, 200}}}};
// clang-format on

// Whether the table's largest shape and its closing entry fit arrays of `entries` entries.
constexpr bool fits(const PresetTable& table, std::size_t entries)
{
    return std::size(table.shapes) + std::size_t(table.fewestSides) - 1 < entries;
}

static_assert(fits(kOuterShapes, FigureState{}.outer.x.size()), "the closing entry must fit");
static_assert(fits(kInnerShapes, FigureState{}.inner.x.size()), "the closing entry must fit");

// Stores the table's shape for `count` into entries 0..count-1 and its closing copy of vertex 0
// into entry `count`; a count the table has no shape for leaves the polygon as it is.
template <typename P> void loadPreset(P& polygon, int count, const PresetTable& table)
{
    const int row = count - table.fewestSides;
    if (row < 0 || row >= int(std::size(table.shapes)))
        return;
    const std::span<const Vertex> shape = table.shape(row);
    for (std::size_t i = 0; i < shape.size(); ++i) {
        polygon.x[i] = shape[i].x;
        polygon.y[i] = shape[i].y;
    }
    polygon.x[shape.size()] = polygon.x[0];
    polygon.y[shape.size()] = polygon.y[0];
}

} // namespace

void loadPresetFigures(FigureState& state)
{
    loadPreset(state.outer, state.outerCount, kOuterShapes);
    loadPreset(state.inner, state.innerCount, kInnerShapes);
}

std::int16_t angleSum(std::int16_t outerCount, std::int16_t innerCount)
{
    return std::int16_t((int(outerCount) + int(innerCount)) * 180);
}

std::string angleSumCaption(std::int16_t outerCount, std::int16_t innerCount)
{
    const int sum = angleSum(outerCount, innerCount);
    // A non-negative number is written with a blank in its sign place.
    std::string caption = sum < 0 ? "" : " ";
    caption += std::to_string(sum);
    return caption;
}

std::vector<FigureState> presetPairs()
{
    std::vector<FigureState> figures;
    for (int n = 4; n <= 8; ++n)
        for (int m = 3; m <= 7; ++m) {
            FigureState s;
            s.outerCount = std::int16_t(n);
            s.innerCount = std::int16_t(m);
            loadPresetFigures(s);
            figures.push_back(s);
        }
    return figures;
}
