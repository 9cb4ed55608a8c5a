/*
 * Draws and measures text in cells of one fixed width. Drawing and measuring both count characters
 * with codePoints and take their sizes from cellWidth and lineHeightOf, which keeps the reported
 * box and the measured size in agreement. Nothing is kept between calls.
 */
#include "tests/support/block_text_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// The code points of UTF-8 text; a stray continuation byte counts as a character of its own.
std::vector<char32_t> codePoints(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, and the shift below leaves its payload bits: 0xE5 means
        // 3 bytes and keeps 5, and with 0x9B 0x9B after it the point is 0x56DB.
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        // A sequence cut off by the end of the text still gives one point, from the bytes there
        // are.
        for (int k = 1; k < length && i + std::size_t(k) < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        points.push_back(point);
        i += std::size_t(length);
    }
    return points;
}

int lineHeightOf(const FontSpec& font)
{
    return int(std::lround(font.pixelSize * 1.25));
}

} // namespace

int BlockTextRenderer::cellWidth(const FontSpec& font)
{
    // At 20 pixels and stretch 100 a cell is 11 wide, 12 in bold. The minimum of 1 keeps tiny
    // fonts advancing.
    const int width = int(std::lround(font.pixelSize * 0.55 * font.stretch / 100.0));
    return std::max(1, width + (font.bold ? 1 : 0));
}

PrintedText BlockTextRenderer::draw(const Bitmap& target, double x, double y, std::string_view text,
                                    const FontSpec& font, Rgb colour) const
{
    const int left = int(std::floor(x + 0.5));
    const int top = int(std::floor(y + 0.5));
    const int cell = cellWidth(font);
    const int height = lineHeightOf(font);
    // The glyph box within a cell: a column of margin on each side, the line's top fifth and
    // bottom fifth left blank.
    const int glyphTop = top + height / 5;
    const int glyphBottom = top + height - height / 5; // exclusive
    const std::vector<char32_t> points = codePoints(text);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] == U' ')
            continue;
        // A cell of 1 or 2 pixels drops the margins, which would leave no column for the glyph.
        const int glyphLeft = left + int(i) * cell + (cell > 2 ? 1 : 0);
        const int glyphRight = left + (int(i) + 1) * cell - (cell > 2 ? 1 : 0); // exclusive
        for (int py = std::max(glyphTop, 0); py < std::min(glyphBottom, target.height); ++py) {
            // Counted from the unclipped top, so a glyph cut by the bitmap's edge keeps its
            // pattern. Row 16 starts again at bit 0.
            const int row = py - glyphTop;
            const bool edgeRow = py == glyphTop || py == glyphBottom - 1;
            const bool bitRow = (points[i] >> (row % 16)) & 1;
            for (int px = std::max(glyphLeft, 0); px < std::min(glyphRight, target.width); ++px) {
                const bool edgeColumn = px == glyphLeft || px == glyphRight - 1;
                if (edgeRow || edgeColumn || bitRow)
                    target.bits[std::size_t(py) * std::size_t(target.width) + std::size_t(px)] =
                        colour;
            }
        }
    }
    // The reported box spans whole cells, blanks included, and is not clipped to the bitmap. Empty
    // text keeps the default box but still reports its line height.
    PrintedText printed{{}, double(height)};
    if (!points.empty())
        printed.changed = PixelRect{left, top, left + int(points.size()) * cell, top + height};
    return printed;
}

int BlockTextRenderer::textWidth(const FontSpec& font, std::string_view text) const
{
    return int(codePoints(text).size()) * cellWidth(font);
}

// As a label sized to its caption: the advance and the line; an empty caption takes one cell.
TextSize BlockTextRenderer::captionSize(const FontSpec& font, std::string_view caption) const
{
    return {caption.empty() ? cellWidth(font) : textWidth(font, caption), lineHeightOf(font)};
}

double BlockTextRenderer::lineHeight(const FontSpec& font) const
{
    return lineHeightOf(font);
}
