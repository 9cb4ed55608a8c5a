#include "form/bitmap_runs.h"

#include <algorithm>

BitmapRuns runsOf(const PixelCanvas& canvas)
{
    const std::uint32_t pixels = std::uint32_t(canvas.width()) * std::uint32_t(canvas.height());
    if (canvas.blank())
        return {{pixels, canvas.BackColor()}};
    BitmapRuns runs;
    const Rgb* bits = canvas.bits();
    for (std::uint32_t i = 0; i < pixels; ++i) {
        if (!runs.empty() && runs.back().colour == bits[i])
            ++runs.back().length;
        else
            runs.push_back({1, bits[i]});
    }
    return runs;
}

void writeRuns(ByteWriter& out, const BitmapRuns& runs)
{
    // The colours the runs use, in ascending order, each once.
    std::vector<Rgb> palette;
    for (const PixelRun& run : runs)
        palette.push_back(run.colour);
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    const auto indexOf = [&](Rgb colour) {
        return std::uint32_t(std::lower_bound(palette.begin(), palette.end(), colour) -
                             palette.begin());
    };
    out.count(std::uint32_t(palette.size()));
    for (const Rgb colour : palette)
        for (int shift : {16, 8, 0})
            out.byte(std::uint8_t(colour >> shift));
    out.count(std::uint32_t(runs.size()));
    for (const PixelRun& run : runs) {
        out.count(run.length - 1);
        out.count(indexOf(run.colour));
    }
}

std::optional<BitmapRuns> readRuns(ByteReader& in, std::uint32_t pixels)
{
    const auto colours = in.count();
    if (!colours || *colours == 0 || *colours > pixels)
        return std::nullopt;
    std::vector<Rgb> palette;
    for (std::uint32_t i = 0; i < *colours; ++i) {
        Rgb colour = 0xFF000000;
        for (int shift : {16, 8, 0}) {
            const auto b = in.byte();
            if (!b)
                return std::nullopt;
            colour |= Rgb(*b) << shift;
        }
        palette.push_back(colour);
    }
    const auto count = in.count();
    if (!count || *count == 0 || *count > pixels)
        return std::nullopt;
    BitmapRuns runs;
    runs.reserve(*count);
    std::uint64_t total = 0;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto length = in.count();
        const auto index = in.count();
        if (!length || !index || *index >= palette.size())
            return std::nullopt;
        total += std::uint64_t(*length) + 1;
        if (total > pixels)
            return std::nullopt;
        runs.push_back({*length + 1, palette[*index]});
    }
    if (total != pixels)
        return std::nullopt;
    return runs;
}

void paintRuns(PixelCanvas& canvas, const BitmapRuns& runs)
{
    canvas.Cls();
    const std::uint32_t width = std::uint32_t(canvas.width());
    PixelRect drawn;
    std::uint32_t at = 0;
    for (const PixelRun& run : runs) {
        if (run.colour != canvas.BackColor()) {
            const std::uint32_t last = at + run.length - 1;
            const int top = int(at / width), bottom = int(last / width) + 1;
            const bool oneRow = bottom == top + 1;
            drawn = drawn.united({oneRow ? int(at % width) : 0, top,
                                  oneRow ? int(last % width) + 1 : int(width), bottom});
        }
        at += run.length;
    }
    if (drawn.isEmpty())
        return;
    Rgb* bits = canvas.bitsToPaint();
    for (const PixelRun& run : runs)
        bits = std::fill_n(bits, run.length, run.colour);
    canvas.changed(drawn);
}
