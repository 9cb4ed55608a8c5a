#include "model/preset_figures.h"

#include <array>
#include <cstddef>

namespace {

struct Vertex {
    std::int16_t x;
    std::int16_t y;
};

// One fixed shape per side count, vertex 0 first. Every shape runs counter-clockwise as seen on
// the screen and is convex, which is what makes the angle rule give interior angles; every inner
// shape lies strictly inside every outer one, and no edge is vertical.
constexpr std::array<Vertex, 4> kOuter4{{{200, 200}, {250, 400}, {650, 400}, {550, 50}}};
constexpr std::array<Vertex, 5> kOuter5{
    {{225, 100}, {250, 375}, {575, 425}, {650, 225}, {500, 50}}};
constexpr std::array<Vertex, 6> kOuter6{
    {{425, 50}, {225, 150}, {200, 350}, {400, 425}, {600, 375}, {625, 175}}};
// The octagon is the heptagon with (550, 50) added as vertex 7.
constexpr std::array<Vertex, 7> kOuter7{
    {{400, 25}, {250, 125}, {200, 275}, {275, 425}, {550, 425}, {675, 325}, {650, 175}}};
constexpr std::array<Vertex, 8> kOuter8{
    {{400, 25}, {250, 125}, {200, 275}, {275, 425}, {550, 425}, {675, 325}, {650, 175}, {550, 50}}};

constexpr std::array<Vertex, 3> kInner3{{{425, 200}, {350, 325}, {500, 325}}};
constexpr std::array<Vertex, 4> kInner4{{{375, 200}, {350, 325}, {500, 325}, {525, 250}}};
constexpr std::array<Vertex, 5> kInner5{
    {{350, 250}, {375, 325}, {450, 350}, {525, 275}, {450, 200}}};
constexpr std::array<Vertex, 6> kInner6{
    {{375, 225}, {350, 300}, {400, 350}, {475, 350}, {525, 275}, {450, 200}}};
constexpr std::array<Vertex, 7> kInner7{
    {{375, 225}, {350, 300}, {400, 350}, {450, 350}, {500, 325}, {525, 250}, {450, 200}}};

// Stores the shape into entries 0..n-1 and its closing copy of vertex 0 into entry n.
template <std::size_t N, typename X, typename Y, std::size_t Size>
void store(const std::array<Vertex, N>& shape, std::array<X, Size>& xs, std::array<Y, Size>& ys)
{
    static_assert(N < Size, "the closing entry must fit");
    for (std::size_t i = 0; i < N; ++i) {
        xs[i] = shape[i].x;
        ys[i] = static_cast<Y>(shape[i].y);
    }
    xs[N] = xs[0];
    ys[N] = ys[0];
}

} // namespace

void loadPresetFigures(FigureState& state)
{
    switch (state.outerCount) {
    case 4:
        store(kOuter4, state.outerX, state.outerY);
        break;
    case 5:
        store(kOuter5, state.outerX, state.outerY);
        break;
    case 6:
        store(kOuter6, state.outerX, state.outerY);
        break;
    case 7:
        store(kOuter7, state.outerX, state.outerY);
        break;
    case 8:
        store(kOuter8, state.outerX, state.outerY);
        break;
    default:
        break;
    }
    switch (state.innerCount) {
    case 3:
        store(kInner3, state.innerX, state.innerY);
        break;
    case 4:
        store(kInner4, state.innerX, state.innerY);
        break;
    case 5:
        store(kInner5, state.innerX, state.innerY);
        break;
    case 6:
        store(kInner6, state.innerX, state.innerY);
        break;
    case 7:
        store(kInner7, state.innerX, state.innerY);
        break;
    default:
        break;
    }
}

std::string angleSumCaption(std::int16_t outerCount, std::int16_t innerCount)
{
    const int sum = (int(outerCount) + int(innerCount)) * 180;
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
