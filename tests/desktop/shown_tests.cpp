#include "tests/desktop/desktop_test_support.h"
#include "tests/desktop/pointer_support.h"
#include "tests/desktop/shown_support.h"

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
            EXPECT_EQ(shownDifference(window, form.gamen), "")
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
    EXPECT_EQ(shownDifference(window, form.gamen), "") << "two straight lines";

    clickAndPaint(window, form.gridButton);
    ASSERT_TRUE(form.horizontalGridLines(3)->Visible());
    EXPECT_EQ(shownDifference(window, form.gamen), "") << "and the grid";
}
