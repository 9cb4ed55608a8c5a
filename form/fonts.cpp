/*
 * Builds the form's font specs and narrows them by a stretch percentage to suit a text's measured
 * width.
 */
#include "form/fonts.h"

#include <algorithm>
#include <cmath>

const std::vector<std::string>& formFaces()
{
    static const std::vector<std::string> faces{"ＭＳ Ｐゴシック", "IPAPGothic"};
    return faces;
}

FontSpec uiFont(double points, bool bold)
{
    // 9 pt gives 12 px, 9.75 pt gives 13 px.
    return FontSpec{formFaces(), int(std::lround(points * 96.0 / 72.0)), bold};
}

FontSpec narrowedToFit(FontSpec font, std::string_view text, int width, const TextRenderer& measure)
{
    const int natural = measure.textWidth(font, text);
    // The division rounds down: 95 px into 88 gives 92 percent. The floor of 50 means a much
    // longer text can still overrun.
    if (natural > width)
        font.stretch = std::max(50, width * 100 / natural);
    return font;
}

FontSpec captionNarrowedToFit(const FontSpec& font, std::string_view caption, int width,
                              const TextRenderer& measure)
{
    const int overhang =
        measure.captionSize(font, caption).width - measure.textWidth(font, caption);
    // A 50 px caption with a 48 px advance, given 48 px, has 46 left for the advance.
    return narrowedToFit(font, caption, width - std::max(0, overhang), measure);
}
