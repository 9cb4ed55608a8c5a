#include "tests/form/form_test_support.h"

#include <gtest/gtest.h>

namespace {

// Grid lines with some part inside gamen's 846 x 462 pixels.
int visibleInside(const ControlArray<LineObject>& lines)
{
    int n = 0;
    for (int i = 0; i < lines.count(); ++i) {
        const LineObject* l = lines(i);
        if (l->Visible() && std::min(l->X1(), l->X2()) < 846 && std::min(l->Y1(), l->Y2()) < 462)
            ++n;
    }
    return n;
}

} // namespace

TEST(Grid, HasItsLinesAt25PixelSteps)
{
    Form1 form(testText());
    ASSERT_EQ(form.horizontalGridLines.count(), 26);
    ASSERT_EQ(form.verticalGridLines.count(), 36);
    for (int i = 0; i < 26; ++i) {
        const LineObject* l = form.horizontalGridLines(i);
        EXPECT_EQ(l->X1(), 0);
        EXPECT_EQ(l->X2(), 840);
        EXPECT_EQ(l->Y1(), 25 * i);
        EXPECT_EQ(l->Y2(), 25 * i);
        EXPECT_EQ(l->BorderColor(), rgb(0xC0, 0xC0, 0xC0));
        EXPECT_EQ(l->BorderWidth(), 1);
    }
    for (int i = 0; i < 36; ++i) {
        const LineObject* l = form.verticalGridLines(i);
        EXPECT_EQ(l->X1(), 25 * i);
        EXPECT_EQ(l->X2(), 25 * i);
        EXPECT_EQ(l->Y1(), 0);
        EXPECT_EQ(l->Y2(), 625);
        EXPECT_EQ(l->BorderColor(), rgb(0xC0, 0xC0, 0xC0));
        EXPECT_EQ(l->BorderWidth(), 1);
    }
}

TEST(Grid, ShowsAndHidesWithCommand4AndEveryReset)
{
    Form1 form(testText());
    EXPECT_EQ(visibleInside(form.horizontalGridLines) + visibleInside(form.verticalGridLines), 0);

    form.gridButton->click();
    EXPECT_TRUE(form.tool.gridShown);
    EXPECT_TRUE(form.gridButton->FontBold());
    EXPECT_EQ(visibleInside(form.horizontalGridLines), 19);
    EXPECT_EQ(visibleInside(form.verticalGridLines), 34);

    form.gridButton->click();
    EXPECT_FALSE(form.tool.gridShown);
    EXPECT_FALSE(form.gridButton->FontBold());
    EXPECT_EQ(visibleInside(form.horizontalGridLines) + visibleInside(form.verticalGridLines), 0);

    form.gridButton->click();
    form.innerSidesButtons(0)->click();
    EXPECT_FALSE(form.tool.gridShown) << "a side-count press hides the grid";
    EXPECT_FALSE(form.gridButton->FontBold());
    EXPECT_EQ(visibleInside(form.horizontalGridLines) + visibleInside(form.verticalGridLines), 0);
    form.gridButton->click();
    EXPECT_EQ(visibleInside(form.horizontalGridLines), 19) << "and the next click shows it again";
}

TEST(Grid, ARightPressOnGamenLeavesAShownGridShown)
{
    Form1 form(testText());
    form.gridButton->click();
    clickAt(form.gamen, 2, Point{400, 300});
    EXPECT_TRUE(form.tool.gridShown);
    EXPECT_EQ(visibleInside(form.horizontalGridLines), 19);
}
