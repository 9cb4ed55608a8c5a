#pragma once

#include "window/form1.h"

#include <QString>

#include <string>

inline std::string str(const QString& s)
{
    return s.toStdString();
}

// True when the line object is parked beyond the right edge of gamen.
inline bool parked(const LineObject* line)
{
    return line->X1() == 1000 && line->X2() == 1000;
}

// The canvas pixels of two windows are identical.
inline bool samePixels(const PixelCanvas& a, const PixelCanvas& b)
{
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.bits(), a.bits() + a.width() * a.height(), b.bits());
}
