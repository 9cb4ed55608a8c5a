#pragma once

#include <QFont>

// The window's face: "ＭＳ Ｐゴシック" where it is installed, otherwise IPAPGothic, named exactly
// so that Qt never searches for a substitute. Point sizes become pixel sizes at 96 dpi
// (12 pt = 16 px), so the fixed layout looks the same on every screen.
QFont uiFont(double points, bool bold = false);

// Whether one of the two faces is installed; without them Qt draws the window in a substitute.
bool uiFaceInstalled();

// The font narrowed, if need be, so that `text` fits into `width` pixels. IPAPGothic's digits
// are wider than those of the face the layout was drawn for, and the angle sum must end where
// the degree sign begins, each sum of the result table within its column.
QFont narrowedToFit(QFont font, const QString& text, int width);
