#pragma once

#include "desktop/state_view.h"
#include "widgets/picture_box.h"

#include <QWidget>

// Shows a picture box of the form: what the box composes of its bitmap and its line objects and
// shapes, pixel for pixel, enlarged without smoothing at other scales. The window passes on the
// box's changed rectangle after each input, and the view schedules just that for repainting.
// Mouse events go to the box's entry points with the button (1 left, 2 right, 4 middle), the
// shift state (1 shift, 2 ctrl, 4 alt) and the position in the box's pixels; after a press
// Qt's implicit grab keeps sending the moves and the release to this view, even outside it.
// Every pointer move is reported, held button or not. Its state is what a screen reader is told
// of the box: its text alternative.
class PictureBoxView : public QWidget, public StateView {
public:
    PictureBoxView(QWidget* parent, PictureBox& box);

    PictureBox& box() { return box_; }
    // Schedules the repaint of the box pixels `area`.
    void showChanged(const PixelRect& area);
    // What the box shows changes through showChanged; of its state, only its Accessible does.
    void showState() override {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureBox& box_;
};
