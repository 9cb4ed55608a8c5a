#include "desktop/picture_box_view.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

MouseButton buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::None;
    }
}

} // namespace

PictureBoxView::PictureBoxView(QWidget* parent, const PictureBox& box, Window& window,
                               const PointerHandler& pointer)
    : QWidget(parent), StateView(box, this), window_(window), box_(box.boxId()), pointer_(pointer)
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
        window_.compose(
            box_,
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

void PictureBoxView::send(PointerEvent::Kind kind, MouseButton button, const QMouseEvent* event)
{
    const Qt::MouseButtons held = event->buttons();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    pointer_(box_, {kind,
                    button,
                    {held.testFlag(Qt::LeftButton), held.testFlag(Qt::RightButton),
                     held.testFlag(Qt::MiddleButton)},
                    {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
                     modifiers.testFlag(Qt::AltModifier)},
                    float(event->position().x()),
                    float(event->position().y())});
}

void PictureBoxView::mousePressEvent(QMouseEvent* event)
{
    if (const MouseButton button = buttonOf(event->button()); button != MouseButton::None)
        send(PointerEvent::Kind::Press, button, event);
}

void PictureBoxView::mouseMoveEvent(QMouseEvent* event)
{
    send(PointerEvent::Kind::Move, MouseButton::None, event);
}

void PictureBoxView::mouseReleaseEvent(QMouseEvent* event)
{
    if (const MouseButton button = buttonOf(event->button()); button != MouseButton::None)
        send(PointerEvent::Kind::Release, button, event);
}
