#pragma once

#include "canvas/text_renderer.h"

#include <cstdint>
#include <vector>

// Text through the browser's Canvas 2D: the page measures with measureText and draws with
// fillText into a scratch canvas that first holds the bitmap's pixels under the text, so the
// antialiased glyphs blend into them as on the desktop; the result is read back into the
// bitmap. A font below 100 % stretch is drawn and measured scaled horizontally.
class WebTextRenderer : public TextRenderer {
public:
    PrintedText draw(const Bitmap& target, double x, double y, std::string_view text,
                     const FontSpec& font, Rgb colour) const override;
    int textWidth(const FontSpec& font, std::string_view text) const override;
    TextSize captionSize(const FontSpec& font, std::string_view caption) const override;
    double lineHeight(const FontSpec& font) const override;

private:
    // The pixels under a text, as RGBA bytes for the page.
    mutable std::vector<std::uint8_t> scratch_;
};
