#pragma once

#include "canvas/pixel_canvas.h"
#include "canvas/text_renderer.h"

#include <QFont>
#include <QImage>

// The Qt font for a core font description: the first of its faces that is installed, named
// exactly so that Qt never searches for a substitute, or the last one where none is.
QFont toQFont(const FontSpec& font);

// Whether one of the font's faces is installed; without any, Qt draws in a substitute.
bool faceInstalled(const FontSpec& font);

// How many pixel rows the caption's ink reaches above the font's ascent (0 for none). Some
// emboldened glyphs of the stand-in face do: a label sets its caption that much lower.
int inkRise(const QFont& font, const QString& caption);

// A canvas's buffer seen as an image, without a copy; valid as long as the canvas lives and
// keeps its buffer.
QImage canvasImage(const PixelCanvas& canvas);

// Text through QPainter, straight into the canvas's buffer, and Qt's font metrics.
class QtTextRenderer : public TextRenderer {
public:
    PrintedText draw(const Bitmap& target, double x, double y, std::string_view text,
                     const FontSpec& font, Rgb colour) const override;
    int textWidth(const FontSpec& font, std::string_view text) const override;
    TextSize captionSize(const FontSpec& font, std::string_view caption) const override;
    double lineHeight(const FontSpec& font) const override;

private:
    // The last font resolved: the table prints all its numbers in one font.
    const QFont& resolved(const FontSpec& font) const;

    mutable FontSpec lastSpec_;
    mutable QFont lastFont_;
    mutable bool hasLast_ = false;
};
