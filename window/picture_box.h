#pragma once

#include "canvas/pixel_canvas.h"
#include "window/line_object.h"
#include "window/shape_object.h"

#include <QWidget>

#include <memory>
#include <vector>

// A picture box: a persistent pixel bitmap with line objects and circle shapes above it.
// Mouse events report the button (1 left, 2 right, 4 middle), the shift state (1 shift,
// 2 ctrl, 4 alt) and the position in the box's pixels; after a press the box keeps receiving
// the moves and the release even outside it. Every pointer move is reported, held button or not.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, QRect geometry);

    PixelCanvas& canvas() { return canvas_; }
    const PixelCanvas& canvas() const { return canvas_; }

    // Lines are drawn by layer, lowest first, and in creation order within a layer.
    LineObject* addLine(QColor colour, int width, int layer);
    ShapeObject* addShape(QColor colour, QRectF box);

    // Schedules a repaint of the pixels of `area` (in box pixels).
    void repaintArea(const QRectF& area);

signals:
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PixelCanvas canvas_;
    std::vector<std::unique_ptr<LineObject>> lines_;
    std::vector<std::unique_ptr<ShapeObject>> shapes_;
};
