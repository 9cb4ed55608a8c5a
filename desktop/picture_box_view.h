#pragma once

#include "desktop/state_view.h"
#include "widgets/picture_box.h"
#include "widgets/window.h"

#include <QWidget>

#include <functional>

// Shows a picture box of the form: what the box composes of its bitmap and its line objects and
// shapes, pixel for pixel, enlarged without smoothing at other scales. The window passes on the
// box's changed rectangle after each input, and the view schedules just that for repainting.
// Mouse events go to the window as pointer events in the box's pixels; after a press Qt's
// implicit grab keeps sending the moves and the release to this view, even outside it. Every
// pointer move is reported, held button or not. Of its state, what changes is what a screen
// reader is told of the box: its text alternative.
class PictureBoxView : public QWidget, public StateView {
public:
    using PointerHandler = std::function<void(BoxId, const PointerEvent&)>;

    // `window` composes what the box shows, and takes its pointer input through `pointer`.
    PictureBoxView(QWidget* parent, const PictureBox& box, Window& window,
                   const PointerHandler& pointer);

    // Schedules the repaint of the box pixels `area`.
    void showChanged(const PixelRect& area);

protected:
    // What the box shows changes through showChanged.
    void showState(const ControlState&) override {}
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void send(PointerEvent::Kind kind, MouseButton button, const QMouseEvent* event);

    Window& window_;
    BoxId box_;
    PointerHandler pointer_;
};
