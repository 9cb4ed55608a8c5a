#include "tests/desktop/desktop_test_support.h"
#include "tests/desktop/pointer_support.h"
#include "tests/desktop/shown_form.h"

#include "canvas/rgb.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

// The empty table has nothing drawn on it: its bitmap holds no buffer until the first column or
// note, yet the box shows white where the bitmap is.
TEST(StartUp, TableHoldsNoBufferYetShowsWhite)
{
    ShownForm desktop;
    ASSERT_TRUE(desktop.active);
    Form1& form = desktop.form;
    Form1Window& window = desktop.window;
    EXPECT_TRUE(form.hyo->canvas().blank());
    const QImage shown = window.view(form.hyo)->grab().toImage();
    EXPECT_TRUE(form.hyo->canvas().blank()) << "painting the box made the buffer";
    // Areas of the box that hold no label or rule.
    for (const QRect area : {QRect(150, 10, 140, 40), QRect(590, 80, 120, 20)})
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ASSERT_EQ(shown.pixel(x, y), QBColor(15)) << "at " << x << ", " << y;
}

TEST(Layout, EveryFixedControlStandsAtItsPlace)
{
    DesktopForm desktop;
    Form1& form = desktop.form;
    Form1Window& window = desktop.window;
    // Rectangles are x, y, width, height within the parent widget. Label11 spans x = 976 to 992
    // and so lies inside Label10, which spans 888 to 995: that overlap is part of the expected
    // layout.
    const struct {
        const char* name;
        const QWidget* control;
        QRect geometry;
    } places[] = {
        {"Command5", window.view(form.lineToolButton), {248, 8, 57, 33}},
        {"Option2(0)", window.view(form.lineColourOptions(0)), {312, 8, 33, 17}},
        {"Option2(3)", window.view(form.lineColourOptions(3)), {472, 8, 33, 17}},
        {"Check1(6)", window.view(form.lineBoxes(6)), {504, 24, 25, 17}},
        {"Command3", window.view(form.memoButton), {544, 8, 57, 33}},
        {"Option1(7)", window.view(form.penColourOptions(7)), {840, 8, 65, 17}},
        {"Option1(9)", window.view(form.penColourOptions(9)), {800, 24, 41, 17}},
        {"Command1", window.view(form.initialScreenButton), {936, 8, 81, 33}},
        {"gamen", window.view(form.gamen), {8, 48, 846, 462}},
        {"Command4", window.view(form.gridButton), {952, 56, 65, 33}},
        {"Command6(0)", window.view(form.outerSidesButtons(0)), {984, 128, 25, 25}},
        {"Command7(1)", window.view(form.innerSidesButtons(1)), {984, 248, 25, 25}},
        {"Label10", window.view(form.angleSumLabel), {888, 328, 108, 37}},
        {"Label11", window.view(form.degreeLabel), {976, 328, 17, 37}},
        {"Command8", window.view(form.recordButton), {904, 376, 81, 33}},
        {"Command9", window.view(form.clearTableButton), {888, 416, 57, 33}},
        {"Command10", window.view(form.takeBackButton), {952, 416, 57, 33}},
        {"Command2", window.view(form.quitButton), {944, 472, 73, 33}},
        {"Check3", window.view(form.nonClearBox), {872, 480, 65, 25}},
        {"hyo", window.view(form.hyo), {8, 520, 1009, 161}},
    };
    // EXPECT rather than ASSERT lets one run name all the misplaced controls.
    for (const auto& place : places)
        EXPECT_EQ(place.control->geometry(), place.geometry) << place.name;
}

TEST(Layout, FontsUseTheJapaneseFaceAtPixelSizesOf96Dpi)
{
    DesktopForm desktop;
    Form1& form = desktop.form;
    Form1Window& window = desktop.window;
    // Sizes follow pixels = points * 96 / 72, so a 9 point font is 12 pixels high.
    // QFont::pixelSize() returns -1 for a font that was set in points, so these fonts have to be
    // set in pixels.
    const struct {
        const char* name;
        const QWidget* control;
        int pixelSize;
        bool bold;
    } fonts[] = {
        {"window default", window.view(form.clearTableButton), 12, false},
        {"Command1", window.view(form.initialScreenButton), 16, false},
        {"Label1", window.view(form.titleLabel), 24, true},
        {"Command6(0)", window.view(form.outerSidesButtons(0)), 13, true},
        {"Label6", window.view(form.outerNameLabel), 27, false},
        {"Label10", window.view(form.angleSumLabel), 37, false},
        {"Label11", window.view(form.degreeLabel), 32, false},
        {"Label2", window.view(form.outerRowLabel), 21, true},
    };
    for (const auto& f : fonts) {
        EXPECT_EQ(f.control->font().pixelSize(), f.pixelSize) << f.name;
        EXPECT_EQ(f.control->font().bold(), f.bold) << f.name;
        // QFontInfo gives the family Qt really matched, not the one asked for, so this fails on a
        // fallback font and needs IPAPGothic to be available where the test runs.
        EXPECT_EQ(str(QFontInfo(f.control->font()).family()), "IPAPGothic") << f.name;
    }
}

TEST(Exit, Command2ClosesTheWindow)
{
    DesktopForm desktop;
    Form1& form = desktop.form;
    Form1Window& window = desktop.window;
    window.show();
    window.click(form.quitButton->id());
    EXPECT_FALSE(window.isVisible());
}

// QTest sends a move between a press and its release with the button held; the box reports
// the held buttons on a move and the button that changed on a press.
TEST(PictureBoxEvents, MovesReportTheHeldButtonsAndThePointer)
{
    DesktopForm desktop;
    Form1& form = desktop.form;
    Form1Window& window = desktop.window;
    std::vector<PointerEvent> moves, presses;
    form.gamen->onPointer([&](const PointerEvent& e) { presses.push_back(e); },
                          [&](const PointerEvent& e) { moves.push_back(e); },
                          [](const PointerEvent&) {});
    QWidget* gamen = window.view(form.gamen);
    QTest::mousePress(gamen, Qt::LeftButton, {}, {50, 60});
    QTest::mouseMove(gamen, {70, 80});
    QTest::mousePress(gamen, Qt::RightButton, {}, {70, 80});
    QTest::mouseMove(gamen, {75, 85});
    QTest::mouseRelease(gamen, Qt::RightButton, {}, {75, 85});
    QTest::mouseRelease(gamen, Qt::LeftButton, {}, {75, 85});
    hover(gamen, {90, 100});

    const auto held = [](const PointerEvent& e) {
        return std::tuple(e.held.left, e.held.right, e.held.middle);
    };
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].button, MouseButton::Left);
    EXPECT_EQ(presses[1].button, MouseButton::Right);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(held(moves[0]), std::tuple(true, false, false));
    EXPECT_EQ(moves[0].x, 70);
    EXPECT_EQ(moves[0].y, 80);
    EXPECT_EQ(held(moves[1]), std::tuple(true, true, false)) << "left and right held";
    EXPECT_EQ(held(moves[2]), std::tuple(false, false, false));
    EXPECT_EQ(moves[2].x, 90);
    EXPECT_EQ(moves[2].y, 100);
}

// A user's click on a widget goes to its control, which decides: an option is selected and its
// handler runs, a check box toggles and its handler runs, a disabled control does nothing; the
// widgets then show the controls' values.
TEST(Clicks, WidgetsPassClicksToTheirControlsAndShowTheirValues)
{
    DesktopForm desktop;
    Form1& form = desktop.form;
    Form1Window& window = desktop.window;
    const auto checked = [&window](const Control* c) {
        return static_cast<QAbstractButton*>(window.view(c))->isChecked();
    };

    clickControl(static_cast<QAbstractButton*>(window.view(form.penColourOptions(7))));
    EXPECT_FALSE(form.penColourOptions(7)->Value()) << "a disabled option is not selected";
    EXPECT_TRUE(checked(form.lineColourOptions(3)));

    QTest::mouseClick(window.view(form.memoButton), Qt::LeftButton);
    ASSERT_EQ(form.tool.active, Tool::Pen);
    EXPECT_TRUE(checked(form.penColourOptions(0))) << "the pen's handler selected the red pen";
    EXPECT_FALSE(checked(form.lineColourOptions(3)));
    clickControl(static_cast<QAbstractButton*>(window.view(form.penColourOptions(7))));
    EXPECT_TRUE(form.penColourOptions(7)->Value());
    EXPECT_EQ(form.pen.colour(), PaletteIndex{15}) << "the eraser's handler ran";
    EXPECT_TRUE(checked(form.penColourOptions(7)));
    EXPECT_FALSE(checked(form.penColourOptions(0)));
    clickControl(static_cast<QAbstractButton*>(window.view(form.penColourOptions(7))));
    EXPECT_TRUE(checked(form.penColourOptions(7))) << "a click on the selected option keeps it";

    QAbstractButton* box = static_cast<QAbstractButton*>(window.view(form.nonClearBox));
    clickControl(box);
    EXPECT_EQ(form.nonClearBox->Value(), 1);
    EXPECT_TRUE(box->isChecked());
    clickControl(box);
    EXPECT_EQ(form.nonClearBox->Value(), 0);
    EXPECT_FALSE(box->isChecked());

    form.lineBoxes(2)->setValue(1);
    window.showUpdate(form.takeUpdate());
    EXPECT_TRUE(checked(form.lineBoxes(2))) << "a value set from code shows";
    QTest::mouseClick(window.view(form.clearTableButton), Qt::LeftButton);
    EXPECT_FALSE(form.clearTableButton->Enabled());
    EXPECT_FALSE(window.view(form.clearTableButton)->isEnabled());
}

// Bold captions and label captions follow their controls.
TEST(Clicks, CaptionsAndBoldFollowTheControls)
{
    DesktopForm desktop;
    Form1& form = desktop.form;
    Form1Window& window = desktop.window;
    QTest::mouseClick(window.view(form.gridButton), Qt::LeftButton);
    EXPECT_TRUE(window.view(form.gridButton)->font().bold());
    // Adding a side to the outer figure changes both labels and also resets the grid, so the
    // caption made bold by the click above must turn plain again.
    QTest::mouseClick(window.view(form.outerSidesButtons(0)), Qt::LeftButton);
    EXPECT_EQ(str(static_cast<QLabel*>(window.view(form.outerNameLabel))->text()), "五角形");
    // The sum is (5 + 3) * 180 = 1440 for the pentagon and the inner triangle; the leading blank
    // stands where a minus sign would go.
    EXPECT_EQ(str(static_cast<QLabel*>(window.view(form.angleSumLabel))->text()), " 1440");
    EXPECT_FALSE(window.view(form.gridButton)->font().bold()) << "the reset switched the grid off";
}
