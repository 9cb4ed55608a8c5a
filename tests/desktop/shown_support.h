#pragma once

#include "desktop/form1_window.h"
#include "widgets/shown_copy.h"

#include <QImage>
#include <QRegion>
#include <QScreen>

#include <sstream>
#include <string>

// The box's place in the window's backing store, at scale 1.
inline QImage shownImage(Form1Window& window, PictureBox* box)
{
    QWidget* view = window.view(box);
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(QRect(view->mapTo(&window, QPoint()), view->size()));
}

// The first pixel of the box's place in the window's backing store that differs from the core's
// composition of the whole box, as a message, or an empty string. The pixels of the box's child
// widgets (labels laid over it) are theirs.
inline std::string shownDifference(Form1Window& window, PictureBox* box)
{
    QWidget* view = window.view(box);
    const QImage shown = shownImage(window, box);
    QRegion children;
    for (const QWidget* child : view->findChildren<QWidget*>())
        children += child->geometry();
    const PixelCanvas composed = composedBox(*box);
    for (int y = 0; y < composed.height(); ++y)
        for (int x = 0; x < composed.width(); ++x)
            if (!children.contains(QPoint(x, y)) &&
                (shown.pixel(x, y) | 0xFF000000) != composed.pixel(x, y)) {
                std::ostringstream out;
                out << box->name() << " pixel (" << x << ", " << y << ") is " << std::hex
                    << shown.pixel(x, y) << ", the core composes " << composed.pixel(x, y);
                return out.str();
            }
    return {};
}
