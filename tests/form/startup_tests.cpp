#include "tests/form/form_test_support.h"

#include "canvas/rgb.h"

#include <gtest/gtest.h>

TEST(StartUp, ShowsTheQuadrilateralAndTriangleWithAllToolsOff)
{
    Form1 form(testText());
    EXPECT_EQ(form.Caption(), "平行と合同の利用２　by s.Hoshizuki");
    EXPECT_EQ(Form1::kClientArea, (ControlBox{0, 0, 1024, 687}));
    EXPECT_EQ(form.outerNameLabel->Caption(), "四角形");
    EXPECT_EQ(form.innerNameLabel->Caption(), "三角形");
    EXPECT_EQ(form.angleSumLabel->Caption(), " 1260");
    EXPECT_EQ(form.pen.colour(), PaletteIndex{12});
    EXPECT_EQ(form.lineTool.colour(), PaletteIndex{0});
    EXPECT_EQ(form.tool.active, Tool::None);
    EXPECT_EQ(form.lineTool.nextSlot(), std::nullopt);
    EXPECT_FALSE(form.tool.gridShown);
    EXPECT_TRUE(form.lineColourOptions(3)->Value());
    for (int i = 0; i < form.penColourOptions.count(); ++i) {
        EXPECT_FALSE(form.penColourOptions(i)->Value()) << "Option1 " << i;
        EXPECT_FALSE(form.penColourOptions(i)->Enabled()) << "Option1 " << i;
    }
    for (int i = 0; i < form.lineColourOptions.count(); ++i)
        EXPECT_FALSE(form.lineColourOptions(i)->Enabled()) << "Option2 " << i;
    for (int i = 0; i < form.lineBoxes.count(); ++i)
        EXPECT_EQ(form.lineBoxes(i)->Value(), 0);
    EXPECT_TRUE(form.recordButton->Enabled());
    EXPECT_FALSE(form.clearTableButton->Enabled());
    EXPECT_FALSE(form.takeBackButton->Enabled());
    EXPECT_FALSE(form.gamenEraserCursor->Visible());
    EXPECT_FALSE(form.hyoEraserCursor->Visible());
    EXPECT_FALSE(form.memoButton->FontBold());
    EXPECT_FALSE(form.gridButton->FontBold());
    EXPECT_FALSE(form.lineToolButton->FontBold());
    EXPECT_EQ(form.gamen->canvas().DrawWidth(), 3);
    EXPECT_EQ(form.resultTable.count(), 0);
}

TEST(StartUp, ShadesTheRegionOnGamenAndLeavesTheTableBlank)
{
    Form1 form(testText());
    const PixelCanvas& gamen = form.gamen->canvas();
    // The three samples tell the areas apart: between the two figures the colour is 7, while the
    // inside of the inner one and the outside of the outer one keep the white background. A fill
    // that leaked through an edge would turn one of the white samples grey.
    EXPECT_EQ(gamen.pixel(533, 86), QBColor(7)) << "region seed pixel is shaded";
    EXPECT_EQ(gamen.pixel(425, 280), QBColor(15)) << "inside the triangle stays white";
    EXPECT_EQ(gamen.pixel(100, 100), QBColor(15)) << "outside the quadrilateral stays white";
    const PixelCanvas& hyo = form.hyo->canvas();
    // Reads the canvas as one run of width * height pixels, so a single stray mark anywhere on the
    // table fails the test.
    EXPECT_TRUE(std::all_of(hyo.bits(), hyo.bits() + hyo.width() * hyo.height(),
                            [](Rgb p) { return p == QBColor(15); }));
}

// The group starts with lineColourOptions(3) selected, so choosing a pen option must clear an
// option in the other array, and the other way round.
TEST(Layout, OptionButtonsAreOneExclusiveGroupAcrossPenAndLineOptions)
{
    Form1 form(testText());
    form.penColourOptions(5)->setValue(true);
    EXPECT_FALSE(form.lineColourOptions(3)->Value());
    form.lineColourOptions(1)->setValue(true);
    EXPECT_FALSE(form.penColourOptions(5)->Value());
    // Each selected option adds 1, so a total of 1 over both arrays rules out a second selection
    // as well as none.
    int selected = 0;
    for (int i = 0; i < form.penColourOptions.count(); ++i)
        selected += form.penColourOptions(i)->Value();
    for (int i = 0; i < form.lineColourOptions.count(); ++i)
        selected += form.lineColourOptions(i)->Value();
    EXPECT_EQ(selected, 1);
}

TEST(InitialScreen, ReturnsToTheStartingScreenFromAnyState)
{
    Form1 fresh(testText());
    Form1 form(testText());
    form.outerSidesButtons(0)->click();
    form.innerSidesButtons(0)->click();
    form.gridButton->click();
    form.penColourOptions(4)->setValue(true);
    form.pen.setColour(PaletteIndex{9});
    form.lineBoxes(2)->setValue(1);

    form.initialScreenButton->click();

    EXPECT_EQ(form.figure.outerCount, 4);
    EXPECT_EQ(form.figure.innerCount, 3);
    EXPECT_EQ(form.outerNameLabel->Caption(), "四角形");
    EXPECT_EQ(form.innerNameLabel->Caption(), "三角形");
    EXPECT_EQ(form.angleSumLabel->Caption(), " 1260");
    EXPECT_EQ(form.pen.colour(), PaletteIndex{12});
    EXPECT_EQ(form.lineTool.colour(), PaletteIndex{0});
    EXPECT_FALSE(form.tool.gridShown);
    EXPECT_FALSE(form.gridButton->FontBold());
    EXPECT_TRUE(form.lineColourOptions(3)->Value());
    EXPECT_EQ(form.lineBoxes(2)->Value(), 0);
    EXPECT_TRUE(samePixels(form.gamen->canvas(), fresh.gamen->canvas()));
    EXPECT_EQ(form.hyo->canvas().DrawWidth(), 3) << "the pen option handler ran";
}
