#include "tests/desktop/desktop_test_support.h"
#include "tests/desktop/pointer_support.h"

#include <gtest/gtest.h>

#include <vector>

// A finger or a pen on an interactive whiteboard arrives as touch events. No widget of the window
// takes touch events, so Qt turns every touch that nobody accepts into the left mouse button:
// a touch drag on a picture box is a left-button drag, a tap on a button is a click. These tests
// send real touch events through Qt's input path (the window shown, the touch points in window
// coordinates) and look at what the window did.
namespace {

class Touch : public testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void tap(QWidget* widget) { touchDrag(widget, {widget->rect().center()}); }

    DesktopForm desktop;
    Form1& form = desktop.form;
    Form1Window& window = desktop.window;
};

} // namespace

TEST_F(Touch, NoWidgetTakesTouchEventsItself)
{
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    ASSERT_GT(widgets.size(), 40);
    EXPECT_FALSE(window.testAttribute(Qt::WA_AcceptTouchEvents));
    for (const QWidget* widget : widgets)
        EXPECT_FALSE(widget->testAttribute(Qt::WA_AcceptTouchEvents))
            << widget->metaObject()->className() << " " << str(widget->objectName());
}

TEST_F(Touch, ATapOnTheOuterPlusStepsTheFigure)
{
    tap(window.view(form.outerSidesButtons(0)));
    EXPECT_EQ(form.figure.outerCount, 5);
    EXPECT_EQ(form.outerNameLabel->Caption(), "五角形");
    EXPECT_EQ(form.gamen->canvas().pixel(260, 150), QBColor(7)) << "the pentagon is not shaded";
}

// メモ tapped, then a finger drawn along a white row below the figures: a red stroke of the thin
// width, 3 rows, from the first touch to the lift.
TEST_F(Touch, ATouchDragWithThePenOnWritesOnGamen)
{
    tap(window.view(form.memoButton));
    ASSERT_EQ(form.tool.active, Tool::Pen);
    touchDrag(window.view(form.gamen), {{30, 440}, {80, 440}, {130, 440}});

    const PixelCanvas& canvas = form.gamen->canvas();
    for (const int x : {50, 110}) {
        const std::vector<int> rows = rowsOfColour(canvas, x, 420, 460, QBColor(12));
        EXPECT_TRUE(crossSectionIs(rows, 3, 440)) << "at x " << x << ", " << rows.size() << " rows";
    }
    EXPECT_EQ(canvas.pixel(30, 440), QBColor(12)) << "the stroke starts at the first touch";
    EXPECT_TRUE(isWhite(canvas.pixel(136, 440))) << "and ends at the lift";
    EXPECT_FALSE(form.pen.drawing()) << "the lift is a release";
}

TEST_F(Touch, ATouchDragWithTheLineToolLaysALine)
{
    tap(window.view(form.lineToolButton));
    ASSERT_EQ(form.tool.active, Tool::Line);
    touchDrag(window.view(form.gamen), {{40, 60}, {120, 200}, {300, 420}});

    const LineObject* line = form.straightLines(0);
    EXPECT_EQ(line->X1(), 40);
    EXPECT_EQ(line->Y1(), 60);
    EXPECT_EQ(line->X2(), 300);
    EXPECT_EQ(line->Y2(), 420);
    EXPECT_EQ(form.lineBoxes(0)->Value(), 1);
    EXPECT_FALSE(form.lineTool.dragSlot().has_value());
    EXPECT_EQ(form.lineTool.nextSlot(), LineSlot::numbered(2)) << "the next line goes into slot 2";
}
