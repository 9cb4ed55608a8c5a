#include "web/web_text_renderer.h"

#include "web/form_json.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

// The page's text functions (web/core_text.js, textMetrics and drawText). The font and the text
// go as their UTF-8 bytes, which the page decodes. The page names each measure; they are laid
// into `out` here, in the order of Metrics below, the one place that order is written.
EM_JS(void, js_text_metrics,
      (const char* font, int fontLength, const char* text, int length, double* out), {
          const m = Module.front.textMetrics(HEAPU8.subarray(font, font + fontLength),
                                             HEAPU8.subarray(text, text + length));
          HEAPF64.set(
              [
                  m.advance, m.glyphLeft, m.glyphRight, m.glyphAscent, m.glyphDescent, m.ascent,
                  m.descent
              ],
              out >> 3);
      });
EM_JS(void, js_draw_text,
      (std::uint8_t * pixels, int width, int height, double x, double baseline, const char* font,
       int fontLength, int stretch, const char* text, int length, unsigned colour),
      {
          Module.front.drawText(HEAPU8.subarray(pixels, pixels + width * height * 4), width, height,
                                x, baseline, HEAPU8.subarray(font, font + fontLength), stretch,
                                HEAPU8.subarray(text, text + length), colour);
      });

namespace {

// What measureText reports, in pixels, already scaled by the font's stretch: the advance, the
// glyphs' box around the origin on the baseline, and the font's ascent and descent.
struct Metrics {
    double advance = 0;
    double glyphLeft = 0;
    double glyphRight = 0;
    double glyphAscent = 0;
    double glyphDescent = 0;
    double ascent = 0;
    double descent = 0;
};

Metrics measure(const FontSpec& font, std::string_view text)
{
    double out[sizeof(Metrics) / sizeof(double)] = {};
    const std::string css = cssFont(font);
    js_text_metrics(css.data(), int(css.size()), text.data(), int(text.size()), out);
    const double stretch = font.stretch / 100.0;
    return {out[0] * stretch, out[1] * stretch, out[2] * stretch, out[3], out[4], out[5], out[6]};
}

// Canvas bytes are R, G, B, A; an Rgb in memory is B, G, R, A.
Rgb fromRgba(const std::uint8_t* p)
{
    return 0xFF000000u | (Rgb(p[0]) << 16) | (Rgb(p[1]) << 8) | Rgb(p[2]);
}

void toRgba(Rgb pixel, std::uint8_t* p)
{
    p[0] = std::uint8_t(pixel >> 16);
    p[1] = std::uint8_t(pixel >> 8);
    p[2] = std::uint8_t(pixel);
    p[3] = 0xFF;
}

} // namespace

// As on the desktop: the advance box and the glyphs' own box, one pixel more around for the
// antialiased edges, clipped to the bitmap.
PrintedText WebTextRenderer::draw(const Bitmap& target, double x, double y, std::string_view text,
                                  const FontSpec& font, Rgb colour) const
{
    const Metrics m = measure(font, text);
    const double baseline = y + m.ascent;
    const double left = std::min(x, x - m.glyphLeft) - 1;
    const double right = std::max(x + m.advance, x + m.glyphRight) + 1;
    const double top = std::min(y, baseline - m.glyphAscent) - 1;
    const double bottom = std::max(baseline + m.descent, baseline + m.glyphDescent) + 1;
    const PixelRect area = PixelRect{int(std::floor(left)), int(std::floor(top)),
                                     int(std::ceil(right)), int(std::ceil(bottom))}
                               .intersected({0, 0, target.width, target.height});
    PrintedText printed{{}, m.ascent + m.descent};
    if (area.isEmpty())
        return printed;

    const int w = area.width();
    const int h = area.height();
    scratch_.resize(std::size_t(w) * std::size_t(h) * 4);
    for (int row = 0; row < h; ++row) {
        const Rgb* from = target.bits + std::size_t(area.top + row) * std::size_t(target.width) +
                          std::size_t(area.left);
        std::uint8_t* to = scratch_.data() + std::size_t(row) * std::size_t(w) * 4;
        for (int col = 0; col < w; ++col)
            toRgba(from[col], to + 4 * col);
    }
    const std::string css = cssFont(font);
    js_draw_text(scratch_.data(), w, h, x - area.left, baseline - area.top, css.data(),
                 int(css.size()), font.stretch, text.data(), int(text.size()), colour & 0xFFFFFF);
    for (int row = 0; row < h; ++row) {
        Rgb* to = target.bits + std::size_t(area.top + row) * std::size_t(target.width) +
                  std::size_t(area.left);
        const std::uint8_t* from = scratch_.data() + std::size_t(row) * std::size_t(w) * 4;
        for (int col = 0; col < w; ++col)
            to[col] = fromRgba(from + 4 * col);
    }
    printed.changed = area;
    return printed;
}

int WebTextRenderer::textWidth(const FontSpec& font, std::string_view text) const
{
    return int(std::lround(measure(font, text).advance));
}

// The advance (at least the glyphs' right end) by the font's height, rounded up to whole pixels;
// an empty caption is one "x" wide.
TextSize WebTextRenderer::captionSize(const FontSpec& font, std::string_view caption) const
{
    const Metrics m = measure(font, caption.empty() ? std::string_view("x") : caption);
    return {int(std::ceil(std::max(m.advance, m.glyphRight))),
            int(std::ceil(m.ascent + m.descent))};
}

double WebTextRenderer::lineHeight(const FontSpec& font) const
{
    const Metrics m = measure(font, "");
    return m.ascent + m.descent;
}
