/*
 * Shows a bitmap with lines and circles above it and turns Qt's mouse events into signals with
 * numeric codes. Changes to the bitmap arrive through the canvas's change listener, changes to
 * objects through repaintArea. Both only mark an area with update(), and paintEvent later redraws
 * what was marked.
 */
#include "window/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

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

// Adds up the codes of all held buttons, so left and right together give 3, whereas buttonCode
// names the single button that changed.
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

PictureBox::PictureBox(QWidget* parent, QRect geometry)
    : QWidget(parent), canvas_(geometry.width(), geometry.height(), QBColor(15)),
      view_(canvas_.image())
{
    setGeometry(geometry);
    setAttribute(Qt::WA_StaticContents);
    // Qt no longer clears the background before painting, so paintEvent must fill every exposed
    // pixel, which its copy of the bitmap does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt would send moves only while a button is held.
    setMouseTracking(true);
    canvas_.setChangeListener([this](const PixelRect& r) {
        update(QRect(r.left, r.top, r.width(), r.height()));
    });
}

LineObject* PictureBox::addLine(QColor colour, int width, int layer)
{
    auto line = std::make_unique<LineObject>(this, colour, width, layer);
    // Finds the first line of a higher layer and inserts before it, which keeps the list sorted by
    // layer. A grid line (0) added after the edges (1) still lands beneath them, behind the
    // earlier grid lines.
    auto after = std::find_if(lines_.begin(), lines_.end(),
                              [layer](const auto& other) { return other->layer() > layer; });
    // The list holds unique_ptrs, so the returned pointer stays valid when later insertions move
    // the elements.
    return lines_.insert(after, std::move(line))->get();
}

ShapeObject* PictureBox::addShape(QColor colour, QRectF box)
{
    shapes_.push_back(std::make_unique<ShapeObject>(this, colour, box));
    return shapes_.back().get();
}

void PictureBox::repaintArea(const QRectF& area)
{
    // Objects may reach beyond the box. Only the part inside is marked, rounded outwards to whole
    // pixels.
    const QRectF clipped = area.intersected(QRectF(rect()));
    if (!clipped.isEmpty())
        update(clipped.toAlignedRect());
}

// Copies only the changed part of the bitmap, then draws the objects above it.
void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const QRect& r : event->region())
        painter.drawImage(r, view_, r);

    // The bounding rectangle of the exposed region; lines that do not touch it are skipped.
    const QRectF dirty = event->rect();
    for (const auto& line : lines_) {
        if (!line->Visible() || !line->bounds().intersects(dirty))
            continue;
        painter.setPen(QPen(line->BorderColor(), line->BorderWidth(), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(line->X1(), line->Y1()), QPointF(line->X2(), line->Y2()));
    }
    painter.setBrush(Qt::NoBrush);
    for (const auto& shape : shapes_) {
        if (!shape->Visible())
            continue;
        painter.setPen(QPen(shape->BorderColor(), 1));
        painter.drawEllipse(shape->circle());
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // Other buttons have code 0 and send no signal.
    if (const int button = buttonCode(event->button()))
        emit MouseDown(button, shiftState(event->modifiers()), float(event->position().x()),
                       float(event->position().y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    // With no button held the first argument is 0.
    emit MouseMove(heldButtons(event->buttons()), shiftState(event->modifiers()),
                   float(event->position().x()), float(event->position().y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (const int button = buttonCode(event->button()))
        emit MouseUp(button, shiftState(event->modifiers()), float(event->position().x()),
                     float(event->position().y()));
}
