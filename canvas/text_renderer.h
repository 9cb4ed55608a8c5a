#pragma once

#include "canvas/pixel_rect.h"
#include "canvas/rgb.h"

#include <string>
#include <string_view>
#include <vector>

// A font as the layout describes it; each front end resolves it to one of its own faces.
struct FontSpec {
    // Faces in order of preference: the first one installed is used, the last one where none
    // is. An empty list means the front end's default face.
    std::vector<std::string> faces;
    int pixelSize = 12;
    bool bold = false;
    // Width in percent of the face's normal width (100); below 100 the glyphs are narrowed.
    int stretch = 100;

    bool operator==(const FontSpec&) const = default;
};

// A canvas's bitmap as a text renderer draws into it: width * height pixels, row by row.
struct Bitmap {
    Rgb* bits = nullptr;
    int width = 0;
    int height = 0;
};

struct TextSize {
    int width = 0;
    int height = 0;
};

struct PrintedText {
    // The pixels the text may have changed, before clipping to the bitmap.
    PixelRect changed;
    // From this line's top to the next one's, as Print moves on.
    double lineHeight = 0;
};

// The text drawing and measuring the core needs, provided by each front end with its own text
// engine. The same font and text must always give the same pixels and sizes.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;

    // Draws one line of UTF-8 text in `colour` with its top left at (x, y) (both finite), the
    // background between the glyphs left as it is. The glyphs may be antialiased; every pixel
    // written has alpha 0xFF, as all of the bitmap's pixels have.
    virtual PrintedText draw(const Bitmap& target, double x, double y, std::string_view text,
                             const FontSpec& font, Rgb colour) const = 0;

    // The advance width of a one-line text in whole pixels: where the next glyph would start.
    virtual int textWidth(const FontSpec& font, std::string_view text) const = 0;

    // The box a label sized to its one-line caption takes, in whole pixels; glyphs that stick
    // out of the advance make it wider than textWidth.
    virtual TextSize captionSize(const FontSpec& font, std::string_view caption) const = 0;

    // What draw() reports as lineHeight, without drawing.
    virtual double lineHeight(const FontSpec& font) const = 0;
};
