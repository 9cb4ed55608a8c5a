#pragma once

#include "canvas/pixel_canvas.h"
#include "form/snapshot_bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

// A picture box's bitmap in a snapshot: its pixels row by row as runs of one colour, each colour
// an index into a palette of the colours it holds. A box's bitmap is a few colours in long runs
// (shading, white paper, pen notes) and a little antialiased text, so a run takes two bytes or so.
struct PixelRun {
    std::uint32_t length;
    Rgb colour;

    bool operator==(const PixelRun&) const = default;
};

using BitmapRuns = std::vector<PixelRun>;

BitmapRuns runsOf(const PixelCanvas& canvas);
void writeRuns(ByteWriter& out, const BitmapRuns& runs);
// The runs of a bitmap of exactly `pixels` pixels; nothing when the bytes are not that (a run
// of no pixels or past the end, a colour outside the palette).
std::optional<BitmapRuns> readRuns(ByteReader& in, std::uint32_t pixels);
// Clears the canvas and paints the runs into it; only the rectangle around the pixels that are
// not its BackColor counts as drawn on and is reported changed.
void paintRuns(PixelCanvas& canvas, const BitmapRuns& runs);
