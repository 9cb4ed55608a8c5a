/*
 * Builds the real window for each test and checks what it shows and holds: the starting state, the
 * table before anything is printed, positions and fonts, the return to the start and the exit.
 * Most tests read the widgets of a form that is never shown; those that depend on window painting
 * or visibility show it first. Expected values are written out here, except that the return to the
 * start is also compared with a second, untouched form.
 */
#include "tests/window/window_test_support.h"

#include "canvas/rgb.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

#include <gtest/gtest.h>

TEST(StartUp, ShowsTheQuadrilateralAndTriangleWithAllToolsOff)
{
    Form1 form;
    EXPECT_EQ(str(form.windowTitle()), "平行と合同の利用２　by s.Hoshizuki");
    EXPECT_EQ(form.size(), QSize(1024, 687));
    EXPECT_EQ(str(form.Label6->Caption()), "四角形");
    EXPECT_EQ(str(form.Label8->Caption()), "三角形");
    // The sum is 180 for each side of both figures: (4 + 3) * 180 = 1260, with a blank where a
    // minus sign would go.
    EXPECT_EQ(str(form.Label10->Caption()), " 1260");
    EXPECT_EQ(form.tool.penColor, 12);
    EXPECT_EQ(form.tool.lineColor, 0);
    EXPECT_EQ(form.tool.memoMode, 0);
    EXPECT_EQ(form.tool.lineMode, 0);
    EXPECT_EQ(form.tool.lineSlot, 0);
    EXPECT_EQ(form.tool.gridShown, 0);
    // Line option 3 is black, matching the line colour 0 above. It is selected although its whole
    // row is disabled, and since all the options form one group, no pen option can be selected
    // beside it.
    EXPECT_TRUE(form.Option2(3)->Value());
    for (int i = 0; i < form.Option1.count(); ++i) {
        EXPECT_FALSE(form.Option1(i)->Value()) << "Option1 " << i;
        EXPECT_FALSE(form.Option1(i)->Enabled()) << "Option1 " << i;
    }
    for (int i = 0; i < form.Option2.count(); ++i)
        EXPECT_FALSE(form.Option2(i)->Enabled()) << "Option2 " << i;
    for (int i = 0; i < form.Check1.count(); ++i)
        EXPECT_EQ(form.Check1(i)->Value(), 0);
    EXPECT_TRUE(form.Command8->Enabled());
    EXPECT_FALSE(form.Command9->Enabled());
    EXPECT_FALSE(form.Command10->Enabled());
    EXPECT_FALSE(form.Shape1->Visible());
    EXPECT_FALSE(form.Shape2->Visible());
    EXPECT_FALSE(form.Command3->FontBold());
    EXPECT_FALSE(form.Command4->FontBold());
    EXPECT_FALSE(form.Command5->FontBold());
    // Goes with pen colour 12: together they are the thin red pen, though no pen option is
    // selected.
    EXPECT_EQ(form.gamen->canvas().DrawWidth(), 3);
    EXPECT_EQ(form.recordCount, 0);
}

TEST(StartUp, ShadesTheRegionOnGamenAndLeavesTheTableBlank)
{
    Form1 form;
    const PixelCanvas& gamen = form.gamen->canvas();
    // One pixel each from between the figures, inside the inner one and outside the outer one, so
    // shading that spills over a side can show up.
    EXPECT_EQ(gamen.pixel(533, 86), QBColor(7)) << "region seed pixel is shaded";
    EXPECT_EQ(gamen.pixel(425, 280), QBColor(15)) << "inside the triangle stays white";
    EXPECT_EQ(gamen.pixel(100, 100), QBColor(15)) << "outside the quadrilateral stays white";
    const PixelCanvas& hyo = form.hyo->canvas();
    EXPECT_TRUE(std::all_of(hyo.bits(), hyo.bits() + hyo.width() * hyo.height(),
                            [](Rgb p) { return p == QBColor(15); }));
}

// The empty table has nothing drawn on it: its bitmap holds no buffer until the first column or
// note, yet the box shows white where the bitmap is.
TEST(StartUp, TableHoldsNoBufferYetShowsWhite)
{
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Lets pending paint events run, so the first blank check follows ordinary painting and the
    // second follows the grab.
    QApplication::processEvents();
    EXPECT_TRUE(form.hyo->canvas().blank());
    // Paints the box into an image, so the colours compared are the widget's output and not the
    // canvas's own pixels.
    const QImage shown = form.hyo->grab().toImage();
    EXPECT_TRUE(form.hyo->canvas().blank()) << "painting the box made the buffer";
    // Areas of the box that hold no label or rule.
    for (const QRect area : {QRect(150, 10, 140, 40), QRect(590, 80, 120, 20)})
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ASSERT_EQ(shown.pixel(x, y), QBColor(15)) << "at " << x << ", " << y;
}

// Positions are relative to the parent widget. Label11 lies within Label10: x 976 to 992 against
// 888 to 995, on the same rows.
TEST(Layout, EveryFixedControlStandsAtItsPlace)
{
    Form1 form;
    const struct {
        const char* name;
        const QWidget* control;
        QRect geometry;
    } places[] = {
        {"Command5", form.Command5, {248, 8, 57, 33}},
        {"Option2(0)", form.Option2(0), {312, 8, 33, 17}},
        {"Option2(3)", form.Option2(3), {472, 8, 33, 17}},
        {"Check1(6)", form.Check1(6), {504, 24, 25, 17}},
        {"Command3", form.Command3, {544, 8, 57, 33}},
        {"Option1(7)", form.Option1(7), {840, 8, 65, 17}},
        {"Option1(9)", form.Option1(9), {800, 24, 41, 17}},
        {"Command1", form.Command1, {936, 8, 81, 33}},
        {"gamen", form.gamen, {8, 48, 846, 462}},
        {"Command4", form.Command4, {952, 56, 65, 33}},
        {"Command6(0)", form.Command6(0), {984, 128, 25, 25}},
        {"Command7(1)", form.Command7(1), {984, 248, 25, 25}},
        {"Label10", form.Label10, {888, 328, 108, 37}},
        {"Label11", form.Label11, {976, 328, 17, 37}},
        {"Command8", form.Command8, {904, 376, 81, 33}},
        {"Command9", form.Command9, {888, 416, 57, 33}},
        {"Command10", form.Command10, {952, 416, 57, 33}},
        {"Command2", form.Command2, {944, 472, 73, 33}},
        {"Check3", form.Check3, {872, 480, 65, 25}},
        {"hyo", form.hyo, {8, 520, 1009, 161}},
    };
    for (const auto& place : places)
        EXPECT_EQ(place.control->geometry(), place.geometry) << place.name;
}

// Selecting in either array must clear the other. The count at the end also catches a second
// button left on within one array.
TEST(Layout, OptionButtonsAreOneExclusiveGroupAcrossPenAndLineOptions)
{
    Form1 form;
    form.Option1(5)->setValue(true);
    EXPECT_FALSE(form.Option2(3)->Value());
    form.Option2(1)->setValue(true);
    EXPECT_FALSE(form.Option1(5)->Value());
    int selected = 0;
    for (int i = 0; i < form.Option1.count(); ++i)
        selected += form.Option1(i)->Value();
    for (int i = 0; i < form.Option2.count(); ++i)
        selected += form.Option2(i)->Value();
    EXPECT_EQ(selected, 1);
}

TEST(Layout, FontsUseTheJapaneseFaceAtPixelSizesOf96Dpi)
{
    Form1 form;
    const struct {
        const char* name;
        const QWidget* control;
        int pixelSize;
        bool bold;
    } fonts[] = {
        {"window default", form.Command9, 12, false},
        {"Command1", form.Command1, 16, false},
        {"Label1", form.Label1, 24, true},
        {"Command6(0)", form.Command6(0), 13, true},
        {"Label6", form.Label6, 27, false},
        {"Label10", form.Label10, 37, false},
        {"Label11", form.Label11, 32, false},
        {"Label2", form.Label2, 21, true},
    };
    for (const auto& f : fonts) {
        // At 96 dpi a pixel is 0.75 point, so 12 pixels are 9 points.
        EXPECT_EQ(f.control->font().pixelSize(), f.pixelSize) << f.name;
        EXPECT_EQ(f.control->font().bold(), f.bold) << f.name;
        // font() gives the family asked for, QFontInfo the one actually found, so a missing font
        // fails here instead of passing with a substitute.
        EXPECT_EQ(str(QFontInfo(f.control->font()).family()), "IPAPGothic") << f.name;
    }
}

TEST(InitialScreen, ReturnsToTheStartingScreenFromAnyState)
{
    Form1 fresh;
    Form1 form;
    // These two clicks raise the counts from 4 and 3 to 5 and 4, so the figure has something to
    // return from.
    QTest::mouseClick(form.Command6(0), Qt::LeftButton);
    QTest::mouseClick(form.Command7(0), Qt::LeftButton);
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    form.Option1(4)->setValue(true);
    // Pen option 4 is red as well, so without this the later check for 12 could pass with no
    // reset.
    form.tool.penColor = 9;
    form.Check1(2)->setValue(1);

    QTest::mouseClick(form.Command1, Qt::LeftButton);

    EXPECT_EQ(form.figure.outerCount, 4);
    EXPECT_EQ(form.figure.innerCount, 3);
    EXPECT_EQ(str(form.Label6->Caption()), "四角形");
    EXPECT_EQ(str(form.Label8->Caption()), "三角形");
    EXPECT_EQ(str(form.Label10->Caption()), " 1260");
    EXPECT_EQ(form.tool.penColor, 12);
    EXPECT_EQ(form.tool.lineColor, 0);
    EXPECT_EQ(form.tool.gridShown, 0);
    EXPECT_FALSE(form.Command4->FontBold());
    EXPECT_TRUE(form.Option2(3)->Value());
    EXPECT_EQ(form.Check1(2)->Value(), 0);
    // Catches leftovers in the picture that the counts and captions would not reveal.
    EXPECT_TRUE(samePixels(form.gamen->canvas(), fresh.gamen->canvas()));
    EXPECT_EQ(form.hyo->canvas().DrawWidth(), 3) << "the pen option handler ran";
}

TEST(Exit, Command2ClosesTheWindow)
{
    Form1 form;
    // A form that was never shown is not visible either, so without this the last check would
    // prove nothing.
    form.show();
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}
