#pragma once

#include "canvas/pixel_canvas.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Reading a canvas in tests: its pixels, where a colour is, what changed and what it reported.

// Found by gtest through the rectangle's own (global) namespace.
inline void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

inline std::vector<Rgb> pixelsOf(const PixelCanvas& canvas)
{
    return {canvas.bits(), canvas.bits() + canvas.width() * canvas.height()};
}

// Two canvases of one size with the same pixels.
inline bool samePixels(const PixelCanvas& a, const PixelCanvas& b)
{
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.bits(), a.bits() + a.width() * a.height(), b.bits());
}

// How many pixels of two canvases of one size differ and where the first one is, for a failure
// message.
inline std::string differences(const PixelCanvas& actual, const PixelCanvas& expected)
{
    int count = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    std::ostringstream out;
    out << count << " pixels differ";
    if (count > 0)
        out << ", the first at (" << firstX << ", " << firstY << ")";
    return out.str();
}

inline std::vector<std::pair<int, int>> pixelsIn(const PixelCanvas& canvas, Rgb colour)
{
    std::vector<std::pair<int, int>> found;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) == colour)
                found.emplace_back(x, y);
    return found;
}

// Collects every rectangle the canvas reports.
struct Recorder {
    explicit Recorder(PixelCanvas& canvas)
    {
        canvas.setChangeListener([this](const PixelRect& r) { rects.push_back(r); });
    }
    std::vector<PixelRect> rects;
};

// The smallest rectangle holding every pixel that differs between two states of a canvas.
inline PixelRect differingBox(const std::vector<Rgb>& before, const PixelCanvas& after)
{
    PixelRect box;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before[std::size_t(y * after.width() + x)] != after.pixel(x, y))
                box = box.united(PixelRect{x, y, x + 1, y + 1});
    return box;
}

inline bool contains(const PixelRect& outer, const PixelRect& inner)
{
    return inner.isEmpty() || outer.united(inner) == outer;
}
