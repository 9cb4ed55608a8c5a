#pragma once

#include "canvas/text_renderer.h"

// A stand-in text engine for the core's tests, the same on every machine: each character is a
// fixed-pitch cell 0.55 of the pixel size wide (narrowed by the stretch, a pixel wider in bold)
// on a line 1.25 of it high, and its glyph is a box whose inner rows show the low bits of its
// code point, so that different texts give different pixels. A blank draws nothing.
class BlockTextRenderer : public TextRenderer {
public:
    PrintedText draw(const Bitmap& target, double x, double y, std::string_view text,
                     const FontSpec& font, Rgb colour) const override;
    int textWidth(const FontSpec& font, std::string_view text) const override;
    TextSize captionSize(const FontSpec& font, std::string_view caption) const override;
    double lineHeight(const FontSpec& font) const override;

    // The advance of one character.
    static int cellWidth(const FontSpec& font);
};
