#include "desktop/picture_box_view.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int heldButtons(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

PictureBoxView::PictureBoxView(QWidget* parent, PictureBox& box)
    : QWidget(parent), StateView(box, this), box_(box)
{
    const ControlBox& b = box.box();
    setGeometry(b.left, b.top, b.width, b.height);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

// At a fractional device pixel ratio (Qt's scale factor 1.25, say) box pixels do not end on
// screen pixels: Qt rounds an update rectangle to whole screen pixels, and the repaint can stop
// one short of a screen pixel that shows a changed box pixel, which then keeps its old colour.
// One box pixel more on each side covers every screen pixel a changed pixel shows in.
void PictureBoxView::showChanged(const PixelRect& area)
{
    const QRect pixels(area.left, area.top, area.width(), area.height());
    const qreal ratio = devicePixelRatioF();
    update(ratio == std::floor(ratio) ? pixels : pixels.adjusted(-1, -1, 1, 1));
}

// Composes and copies only the changed part of what the box shows (its bitmap with its objects
// rasterised above it by the core), one rectangle of the changed region at a time with that
// rectangle as the painter's clip, band by band as the box hands them out. Qt's own clip for
// the box is the changed region less its opaque children (gamenBlankLabel on gamen, the row
// headings on hyo): with a clip of several rectangles Qt copies an image span by span and hands a
// large copy to a pool of threads, which it starts at the first frame. With one rectangle it copies
// directly. At a fractional device pixel ratio each rectangle of the clip, and of the
// composition, is one box pixel wider on each side, so that no screen pixel on the border of two
// rounded rectangles is left out.
void PictureBoxView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const int margin = ratio == std::floor(ratio) ? 0 : 1;
    for (const QRect& r : event->region()) {
        const QRect clip = r.adjusted(-margin, -margin, margin, margin);
        const QRect composed = clip.intersected(rect());
        painter.setClipRect(clip);
        box_.compose(
            PixelRect{composed.left(), composed.top(), composed.right() + 1, composed.bottom() + 1},
            [&painter](const PictureBox::Band& band) {
                const PixelRect& a = band.area;
                const QImage image(reinterpret_cast<const uchar*>(band.bits), a.width(), a.height(),
                                   qsizetype(a.width()) * qsizetype(sizeof(Rgb)),
                                   QImage::Format_RGB32);
                painter.drawImage(QRect(a.left, a.top, a.width(), a.height()), image);
            });
    }
}

void PictureBoxView::mousePressEvent(QMouseEvent* event)
{
    if (const int button = buttonCode(event->button()))
        box_.MouseDown(button, shiftState(event->modifiers()), float(event->position().x()),
                       float(event->position().y()));
}

void PictureBoxView::mouseMoveEvent(QMouseEvent* event)
{
    box_.MouseMove(heldButtons(event->buttons()), shiftState(event->modifiers()),
                   float(event->position().x()), float(event->position().y()));
}

void PictureBoxView::mouseReleaseEvent(QMouseEvent* event)
{
    if (const int button = buttonCode(event->button()))
        box_.MouseUp(button, shiftState(event->modifiers()), float(event->position().x()),
                     float(event->position().y()));
}
