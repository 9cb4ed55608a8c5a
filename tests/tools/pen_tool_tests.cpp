#include "tools/pen_tool.h"

#include "canvas/rgb.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr Rgb kWhite = QBColor(15);

// Two white boxes, each with a hidden eraser circle.
struct Surfaces : PenSurfaces {
    PictureBox figure{"gamen", ControlBox{0, 0, 200, 100}, kWhite};
    PictureBox table{"hyo", ControlBox{0, 0, 200, 100}, kWhite};
    ShapeObject* figureCursor = figure.addShape(QBColor(7), RectF{0, 0, 49, 33});
    ShapeObject* tableCursor = table.addShape(QBColor(7), RectF{0, 0, 33, 25});

    PictureBox& penBox(PenBox which) override { return which == PenBox::Figure ? figure : table; }
    ShapeObject& eraserCursor(PenBox which) override
    {
        return which == PenBox::Figure ? *figureCursor : *tableCursor;
    }
};

bool blank(const PixelCanvas& canvas)
{
    return std::all_of(canvas.bits(), canvas.bits() + canvas.width() * canvas.height(),
                       [](Rgb p) { return p == kWhite; });
}

} // namespace

// Only moves between a press and its release draw, from the box's last pointer position; the
// cursor circle follows the pointer whether or not the pen is down.
TEST(PenTool, AStrokeExistsOnlyFromPressToRelease)
{
    Surfaces s;
    PenTool pen(s);
    pen.choose(penOption(2)); // thin blue
    s.figure.setLastPointer(10, 10);
    EXPECT_FALSE(pen.move(PenBox::Figure, 50, 50));
    EXPECT_TRUE(blank(s.figure.canvas()));
    EXPECT_EQ(s.figureCursor->Left(), 50 - 49.0f / 2) << "the circle follows without a stroke";

    s.figure.setLastPointer(50, 50); // as the window remembers each move
    pen.press();
    EXPECT_TRUE(pen.drawing());
    EXPECT_TRUE(pen.move(PenBox::Figure, 90, 50));
    EXPECT_EQ(s.figure.canvas().pixel(70, 50), QBColor(9)) << "the segment from the last position";
    EXPECT_EQ(s.figure.canvas().pixel(30, 50), kWhite);

    pen.release();
    EXPECT_FALSE(pen.drawing());
    s.table.setLastPointer(10, 10);
    EXPECT_FALSE(pen.move(PenBox::Table, 90, 90));
    EXPECT_TRUE(blank(s.table.canvas()));
}

// An eraser sets its width and shows its circle, as wide, on both boxes; another option hides
// them again.
TEST(PenTool, AnEraserShowsItsCircleOnBothBoxes)
{
    Surfaces s;
    PenTool pen(s);
    pen.choose(penOption(7)); // thick eraser
    EXPECT_EQ(pen.colour(), kBackgroundColour);
    for (PenBox which : {PenBox::Figure, PenBox::Table}) {
        EXPECT_TRUE(s.eraserCursor(which).Visible());
        EXPECT_EQ(s.eraserCursor(which).Width(), 25);
        EXPECT_EQ(s.penBox(which).canvas().DrawWidth(), 25);
    }
    pen.choose(penOption(0)); // thin red
    EXPECT_FALSE(s.figureCursor->Visible());
    EXPECT_FALSE(s.tableCursor->Visible());
    EXPECT_EQ(s.table.canvas().DrawWidth(), 3);
}
