#pragma once

#include "canvas/text_renderer.h"

#include <string_view>

#include <string>
#include <vector>

// The form's faces in order of preference: "ＭＳ Ｐゴシック" where it is installed, otherwise
// IPAPGothic.
const std::vector<std::string>& formFaces();

// A font of the form's faces. Point sizes become pixel sizes at 96 dpi (12 pt = 16 px), so the
// fixed layout looks the same on every screen.
FontSpec uiFont(double points, bool bold = false);

// The font narrowed, if need be, so that `text` fits into `width` pixels. IPAPGothic's digits
// are wider than those of the face the layout was drawn for, and the angle sum must end where
// the degree sign begins, each sum of the result table within its column.
FontSpec narrowedToFit(FontSpec font, std::string_view text, int width,
                       const TextRenderer& measure);

// As narrowedToFit, for a caption's ink: glyphs that stick out of the advance (a caption size
// wider than the text width) take their overhang off the room the advance has.
FontSpec captionNarrowedToFit(const FontSpec& font, std::string_view caption, int width,
                              const TextRenderer& measure);
