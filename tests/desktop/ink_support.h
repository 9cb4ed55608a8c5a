#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// The bounding box of the pixels in `area` of a picture that differ from `background`: the ink
// of what a control draws there. Empty when there is none.
inline QRect inkIn(const QImage& picture, QRect area, QColor background)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixelColor(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}
