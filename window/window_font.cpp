/*
 * Chooses the window's typeface and makes fonts of fixed pixel size from it, narrowed where a text
 * must fit.
 */
#include "window/window_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const QString& faceName()
{
    // Looked up once, on the first call, which needs an existing QGuiApplication.
    static const QString face = [] {
        const QString windowsFace = QStringLiteral("ＭＳ Ｐゴシック");
        return QFontDatabase::families().contains(windowsFace) ? windowsFace
                                                               : QStringLiteral("IPAPGothic");
    }();
    return face;
}

} // namespace

QFont uiFont(double points, bool bold)
{
    QFont font(faceName());
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

bool uiFaceInstalled()
{
    return QFontDatabase::families().contains(faceName());
}

QFont narrowedToFit(QFont font, const QString& text, int width)
{
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    // A text 110 pixels wide for 88 gets a stretch of 80 percent. Below 50 it narrows no further,
    // so a text over twice too wide still overflows.
    if (natural > width)
        font.setStretch(std::max(50, width * 100 / natural));
    return font;
}
