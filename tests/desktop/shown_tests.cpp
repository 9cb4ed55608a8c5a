#include "tests/desktop/desktop_test_support.h"
#include "tests/desktop/pointer_support.h"
#include "widgets/shown_copy.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>

// What the window shows of gamen at scale 1 is the core's composition of the box, pixel for
// pixel: the bitmap with the edge lines, the straight lines and the grid rasterised by the core,
// as the page shows it too. The window is grabbed from its backing store, so the picture is what
// the repaints of the changed areas left there.

namespace {

// The first pixel of gamen's place in the window's backing store that differs from the core's
// composition of the whole box, as a message, or an empty string. The pixels of gamen's child
// widgets (gamenBlankLabel) are theirs.
std::string firstDifference(Form1& form, Form1Window& window)
{
    QWidget* view = window.view(form.gamen);
    const QImage shown = window.screen()
                             ->grabWindow(window.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .copy(QRect(view->mapTo(&window, QPoint()), view->size()));
    QRegion children;
    for (const QWidget* child : view->findChildren<QWidget*>())
        children += child->geometry();
    const PixelCanvas composed = composedBox(*form.gamen);
    for (int y = 0; y < composed.height(); ++y)
        for (int x = 0; x < composed.width(); ++x)
            if (!children.contains(QPoint(x, y)) &&
                (shown.pixel(x, y) | 0xFF000000) != composed.pixel(x, y)) {
                std::ostringstream out;
                out << "pixel (" << x << ", " << y << ") is " << std::hex << shown.pixel(x, y)
                    << ", the core composes " << composed.pixel(x, y);
                return out.str();
            }
    return {};
}

void clickAndPaint(Form1Window& window, const Control* control)
{
    QTest::mouseClick(window.view(control), Qt::LeftButton);
    QApplication::processEvents();
}

// The window shown and painted.
struct Shown : testing::Test {
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
    }

    DesktopForm desktop;
    Form1& form = desktop.form;
    Form1Window& window = desktop.window;
};

} // namespace

TEST_F(Shown, GamenIsTheCoreCompositionForEveryPairOfSideCounts)
{
    // Every pair, one click a step: the inner count up and down in turn, the outer count up after
    // each sweep.
    std::set<std::pair<int, int>> pairs;
    for (int n = 4; n <= 8; ++n) {
        for (int i = 0; i <= 4; ++i) {
            if (i > 0)
                clickAndPaint(window, form.innerSidesButtons(n % 2 == 0 ? 0 : 1));
            pairs.insert({form.figure.outerCount, form.figure.innerCount});
            EXPECT_EQ(firstDifference(form, window), "")
                << form.figure.outerCount << " and " << form.figure.innerCount << " sides";
        }
        if (n < 8)
            clickAndPaint(window, form.outerSidesButtons(0));
    }
    EXPECT_EQ(pairs.size(), 25u);
}

TEST_F(Shown, GamenIsTheCoreCompositionWithStraightLinesAndTheGrid)
{
    QWidget* gamen = window.view(form.gamen);

    clickAndPaint(window, form.lineToolButton);
    drag(gamen, {{100, 400}, {400, 250}, {700, 60}});
    clickControl(static_cast<QAbstractButton*>(window.view(form.lineColourOptions(2))));
    drag(gamen, {{420, 20}, {430, 300}, {440, 455}});
    QApplication::processEvents();
    ASSERT_EQ(form.lineBoxes(1)->Value(), 1) << "two lines laid";
    EXPECT_EQ(firstDifference(form, window), "") << "two straight lines";

    clickAndPaint(window, form.gridButton);
    ASSERT_TRUE(form.horizontalGridLines(3)->Visible());
    EXPECT_EQ(firstDifference(form, window), "") << "and the grid";
}
