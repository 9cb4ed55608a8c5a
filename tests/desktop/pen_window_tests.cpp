#include "tests/desktop/pointer_support.h"
#include "tests/form/form_test_support.h"
#include "tests/form/other_button_support.h"

#include "desktop/form1_window.h"

#include <QImage>

#include <gtest/gtest.h>

// The pen on the form, and what the window then shows of gamen.

namespace {

constexpr Rgb kGrey = 0xFFC0C0C0;

} // namespace

TEST(Pen, TheEraserWhitensTheShadingAndLeavesTheLineObjects)
{
    Form1 form(testText());
    // A straight line across the path of the eraser.
    form.lineToolButton->click();
    drag(form.gamen, {{380, 120}, {380, 180}});
    const QPointF edgeStart(form.outerEdgeLines(3)->X1(), form.outerEdgeLines(3)->Y1());
    const QPointF edgeEnd(form.outerEdgeLines(3)->X2(), form.outerEdgeLines(3)->Y2());

    const PixelCanvas& gamen = form.gamen->canvas();
    for (const int y : {136, 150, 164})
        ASSERT_EQ(gamen.pixel(400, y), kGrey) << "shaded before, row " << y;

    form.memoButton->click();          // the pen on
    form.penColourOptions(7)->click(); // thick eraser, 25 wide
    ASSERT_EQ(form.pen.colour(), PaletteIndex{15});
    drag(form.gamen, {{280, 150}, {365, 150}, {450, 150}});

    for (int y = 138; y <= 162; ++y)
        EXPECT_TRUE(isWhite(gamen.pixel(400, y))) << "row " << y << " erased";
    EXPECT_EQ(gamen.pixel(400, 136), kGrey) << "above the band";
    EXPECT_EQ(gamen.pixel(400, 164), kGrey) << "below the band";
    EXPECT_TRUE(isWhite(gamen.pixel(317, 150))) << "the edge's own pixels are erased too";

    EXPECT_EQ(QPointF(form.outerEdgeLines(3)->X1(), form.outerEdgeLines(3)->Y1()), edgeStart);
    EXPECT_EQ(QPointF(form.outerEdgeLines(3)->X2(), form.outerEdgeLines(3)->Y2()), edgeEnd);
    EXPECT_EQ(form.straightLines(0)->X1(), 380);
    EXPECT_EQ(form.straightLines(0)->Y2(), 180);
    EXPECT_EQ(form.lineBoxes(0)->Value(), 1);

    // On the screen the edge and the straight line still cross the erased band.
    const Form1Window window(form);
    const QImage shown = window.view(form.gamen)->grab().toImage();
    EXPECT_EQ(shown.pixel(317, 150), qRgb(0, 0, 0)) << "outer edge 3";
    EXPECT_EQ(shown.pixel(380, 150), qRgb(0xFF, 0, 0)) << "straight line 1";
    EXPECT_EQ(shown.pixel(400, 150), qRgb(0xFF, 0xFF, 0xFF)) << "the erased band";
}

// Through the window's mouse events, with the pen on and a note on each box: a drag with the
// right button wipes gamen's notes or clears the table and draws nothing; one with the middle
// button does nothing.
TEST(Pen, RightAndMiddleDragsInTheWindowDrawNothing)
{
    const struct {
        const char* name;
        bool onHyo;
        Qt::MouseButton button;
    } cases[] = {
        {"right on hyo", true, Qt::RightButton},
        {"right on gamen", false, Qt::RightButton},
        {"middle on hyo", true, Qt::MiddleButton},
        {"middle on gamen", false, Qt::MiddleButton},
    };
    const Form1 fresh(testText());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1 form(testText());
        const Form1Window window(form);
        form.recordButton->click();
        form.memoButton->click();
        drag(window.view(form.gamen), {{30, 440}, {80, 440}, {130, 440}});
        drag(window.view(form.hyo), {{300, 85}, {350, 85}, {400, 85}});
        ASSERT_EQ(form.gamen->canvas().pixel(80, 440), QBColor(12));
        ASSERT_EQ(form.hyo->canvas().pixel(350, 85), QBColor(12));
        const PixelCanvas gamen = form.gamen->canvas();
        const PixelCanvas hyo = form.hyo->canvas();

        drag(window.view(c.onHyo ? form.hyo : form.gamen),
             {{200, 60}, {300, 100}, {400, 60}, {500, 100}}, c.button);

        expectOnlyTheButtonsWork(form, fresh, gamen, hyo, c.onHyo, c.button == Qt::RightButton);
    }
}
