#pragma once

#include "canvas/pixel_canvas.h"
#include "widgets/controls.h"
#include "widgets/line_object.h"
#include "widgets/pointer_event.h"
#include "widgets/shape_object.h"

#include <functional>
#include <memory>
#include <vector>

// A picture box: a persistent pixel bitmap with line objects and circle shapes above it, and
// what it shows of them composed band by band for a front end to copy. Every change to the bitmap
// or to an object is gathered into one rectangle until the window takes it at the input's end:
// the pixels the front end must compose and show again.
// Keeping a drag on the box where it was pressed is the front end's part.
class PictureBox : public Control {
public:
    using PointerHandler = std::function<void(const PointerEvent& event)>;

    PictureBox(std::string name, ControlBox box, Rgb backColor);

    // Its place among the window's picture boxes.
    BoxId boxId() const { return boxId_; }
    void setBoxId(BoxId id) { boxId_ = id; }

    int width() const { return box().width; }
    int height() const { return box().height; }
    PixelCanvas& canvas() { return canvas_; }
    const PixelCanvas& canvas() const { return canvas_; }

    // Lines are drawn by layer, lowest first, and in creation order within a layer.
    LineObject* addLine(Rgb colour, int width, int layer);
    ShapeObject* addShape(Rgb colour, RectF box);
    const std::vector<std::unique_ptr<LineObject>>& lines() const { return lines_; }
    const std::vector<std::unique_ptr<ShapeObject>>& shapes() const { return shapes_; }

    // Marks the pixels of `area` (in box pixels) to be shown again.
    void repaintArea(const RectF& area);
    // The part of the box changed since the last call (empty when nothing changed).
    PixelRect takeDirty();

    // A band of rows of what the box shows: the pixels of `area`, row by row, area.width()
    // pixels a row; valid until the next composition.
    struct Band {
        PixelRect area;
        const Rgb* bits;
    };

    // What the box shows: its bitmap, its visible line objects above it in drawing order, each
    // stroked by the canvas's Line with a pen of its BorderWidth (round ends), and its visible
    // shapes above them, each the canvas's 1-px Circle; all without antialiasing, so that every
    // front end shows the same pixels. compose makes the pixels of `area` (cut to the box) in
    // bands of whole rows, top to bottom, through one small buffer, and hands each band to
    // `show` before making the next: a front end copies them to its screen, where the rest of
    // the box keeps what it showed. A pixel is the same whatever the area and the band.
    void compose(const PixelRect& area, const std::function<void(const Band&)>& show);
    // A rectangle outside which the box shows only its BackColor: the bitmap's drawn area and
    // the places of its visible objects.
    PixelRect drawnArea() const;

    // Where the handlers last saw the pointer on this box (at a press or a move): the pen's
    // next segment here starts there.
    PointF lastPointer() const { return lastPointer_; }
    void setLastPointer(float x, float y) { lastPointer_ = {x, y}; }

    // Pointer input runs the handler of its kind: MouseDown, MouseMove or MouseUp.
    void onPointer(PointerHandler down, PointerHandler move, PointerHandler up);
    void pointer(const PointerEvent& event) const;

private:
    void changed(const PixelRect& area);
    // Composes the pixels of the band's area into it.
    void composeBand(const PixelWindow& band);

    BoxId boxId_;
    PixelCanvas canvas_;
    // The band buffer compose reuses, and the pen it strokes the objects with.
    std::vector<Rgb> band_;
    Pen pen_;
    std::vector<std::unique_ptr<LineObject>> lines_;
    std::vector<std::unique_ptr<ShapeObject>> shapes_;
    PixelRect dirty_;
    PointF lastPointer_;
    PointerHandler down_, move_, up_;
};
