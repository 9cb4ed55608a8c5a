#include "tests/desktop/desktop_test_support.h"
#include "tests/desktop/ink_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The window driven by keys alone, each key sent to the focused control as a user's typing is.

namespace {

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        // Active, not just exposed: Qt reports a focus widget only for the active window. A failed
        // assertion here keeps the test body from running, so no test goes on to type into a
        // window without focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Looked up anew for each key, since the key before may have moved the focus. With no
        // focus at all the key goes to the window itself.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, key, modifiers);
    }

    // Presses Tab until `target` has the focus; false if a whole round of the chain misses it.
    bool tabTo(QWidget* target)
    {
        // The chain tested below has 37 controls, so 40 Tabs go round it at least once from any
        // start. The focus is tested before each press, so a target that already has it costs no
        // Tab. Tab passes over disabled controls, so a disabled target ends in false.
        for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
            press(Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    }

    DesktopForm desktop;
    // Shorthands into `desktop`, declared after it so that it is already constructed when they are
    // bound.
    Form1& form = desktop.form;
    Form1Window& window = desktop.window;
};

// Turns a widget into a name that can be compared and printed. A widget outside the chain gives
// its class name and a null one gives "no widget", so a focus that strays fails the comparison
// with a readable message.
std::string nameOf(const std::vector<std::pair<std::string, QWidget*>>& chain, QWidget* widget)
{
    for (const auto& [name, member] : chain)
        if (member == widget)
            return name;
    return widget ? widget->metaObject()->className() : "no widget";
}

// The bounding box of the pixels that differ between two pictures of one control.
QRect changed(const QImage& a, const QImage& b)
{
    // Starts as a null rectangle, which a union ignores, so equal pictures give an empty box. The
    // loops run over the size of `a`, so `b` must be at least as large.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST_F(Keyboard, TabAndShiftTabVisitEveryControlInReadingOrder)
{
    // The expected Tab order, beginning with the control that has the focus at start. The indices
    // do not ascend, for instance 0, 4, 2, 1, 3 for Option2, because the order follows the places
    // on screen and not the numbering.
    const std::vector<std::pair<std::string, QWidget*>> chain = {
        {"Command5", window.view(form.lineToolButton)},
        {"Option2(0)", window.view(form.lineColourOptions(0))},
        {"Option2(4)", window.view(form.lineColourOptions(4))},
        {"Option2(2)", window.view(form.lineColourOptions(2))},
        {"Option2(1)", window.view(form.lineColourOptions(1))},
        {"Option2(3)", window.view(form.lineColourOptions(3))},
        {"Check1(0)", window.view(form.lineBoxes(0))},
        {"Check1(1)", window.view(form.lineBoxes(1))},
        {"Check1(2)", window.view(form.lineBoxes(2))},
        {"Check1(3)", window.view(form.lineBoxes(3))},
        {"Check1(4)", window.view(form.lineBoxes(4))},
        {"Check1(5)", window.view(form.lineBoxes(5))},
        {"Check1(6)", window.view(form.lineBoxes(6))},
        {"Command3", window.view(form.memoButton)},
        {"Option1(4)", window.view(form.penColourOptions(4))},
        {"Option1(5)", window.view(form.penColourOptions(5))},
        {"Option1(6)", window.view(form.penColourOptions(6))},
        {"Option1(10)", window.view(form.penColourOptions(10))},
        {"Option1(11)", window.view(form.penColourOptions(11))},
        {"Option1(7)", window.view(form.penColourOptions(7))},
        {"Option1(0)", window.view(form.penColourOptions(0))},
        {"Option1(1)", window.view(form.penColourOptions(1))},
        {"Option1(2)", window.view(form.penColourOptions(2))},
        {"Option1(8)", window.view(form.penColourOptions(8))},
        {"Option1(9)", window.view(form.penColourOptions(9))},
        {"Option1(3)", window.view(form.penColourOptions(3))},
        {"Command1", window.view(form.initialScreenButton)},
        {"Command4", window.view(form.gridButton)},
        {"Command6(0)", window.view(form.outerSidesButtons(0))},
        {"Command6(1)", window.view(form.outerSidesButtons(1))},
        {"Command7(0)", window.view(form.innerSidesButtons(0))},
        {"Command7(1)", window.view(form.innerSidesButtons(1))},
        {"Command8", window.view(form.recordButton)},
        {"Command9", window.view(form.clearTableButton)},
        {"Command10", window.view(form.takeBackButton)},
        {"Command2", window.view(form.quitButton)},
        {"Check3", window.view(form.nonClearBox)},
    };
    // Disabled controls are passed over; here every one takes part, the selected option button
    // and the unselected ones alike.
    for (const auto& [name, control] : chain)
        control->setEnabled(true);
    const int n = int(chain.size());
    ASSERT_EQ(QApplication::focusWidget(), window.view(form.lineToolButton))
        << "the first control starts focused";
    // The focus starts on entry 0, so Tab 1 must land on entry 1 and Tab 37 wraps round to entry
    // 0. An assertion stops at the first miss, as every later step would be off as well.
    for (int step = 1; step <= n; ++step) {
        press(Qt::Key_Tab);
        ASSERT_EQ(nameOf(chain, QApplication::focusWidget()), chain[step % n].first)
            << "Tab " << step;
    }
    // Relies on the loop above having ended on entry 0. Going back, step 1 gives (37 - 1) % 37 =
    // 36, the last entry, and step 37 gives 0 again.
    for (int step = 1; step <= n; ++step) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(nameOf(chain, QApplication::focusWidget()), chain[(n - step) % n].first)
            << "Shift+Tab " << step;
    }
}

TEST_F(Keyboard, SpaceAndEnterPressTheFocusedControl)
{
    const struct {
        const char* name;
        QWidget* target;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool(const Form1&)> done;
    } cases[] = {
        {"Space on the outer figure's plus adds a side", window.view(form.outerSidesButtons(0)),
         Qt::Key_Space, Qt::NoModifier, [](const Form1& f) { return f.figure.outerCount == 5; }},
        {"Return on the inner figure's plus adds a side", window.view(form.innerSidesButtons(0)),
         Qt::Key_Return, Qt::NoModifier, [](const Form1& f) { return f.figure.innerCount == 4; }},
        {"Return on the pen button turns the pen on", window.view(form.memoButton), Qt::Key_Return,
         Qt::NoModifier,
         [](const Form1& f) { return f.tool.active == Tool::Pen && f.memoButton->FontBold(); }},
        {"Enter of the keypad on record records a column", window.view(form.recordButton),
         Qt::Key_Enter, Qt::KeypadModifier,
         [](const Form1& f) { return f.resultTable.count() == 1; }},
        {"Space on nonClear ticks it", window.view(form.nonClearBox), Qt::Key_Space, Qt::NoModifier,
         [](const Form1& f) { return f.nonClearBox->Value() == 1; }},
        {"Return on nonClear ticks it", window.view(form.nonClearBox), Qt::Key_Return,
         Qt::NoModifier, [](const Form1& f) { return f.nonClearBox->Value() == 1; }},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(window.view(form.initialScreenButton), Qt::LeftButton);
        form.nonClearBox->setValue(0);
        ASSERT_TRUE(tabTo(c.target)) << c.name;
        ASSERT_FALSE(c.done(form)) << c.name;
        press(c.key, c.modifiers);
        EXPECT_TRUE(c.done(form)) << c.name;
    }
}

TEST_F(Keyboard, PenChosenByKeysAlone)
{
    ASSERT_TRUE(tabTo(window.view(form.memoButton)));
    press(Qt::Key_Return);
    ASSERT_EQ(form.tool.active, Tool::Pen);
    ASSERT_TRUE(form.penColourOptions(0)->Value());

    // Tab reaches an unselected option button of the exclusive group; Space selects it.
    ASSERT_TRUE(tabTo(window.view(form.penColourOptions(5))));
    press(Qt::Key_Space);
    EXPECT_TRUE(form.penColourOptions(5)->Value());
    EXPECT_FALSE(form.penColourOptions(0)->Value());
    EXPECT_EQ(form.pen.colour(), PaletteIndex{14}) << "thick yellow";
    EXPECT_EQ(form.gamen->canvas().DrawWidth(), 6);

    // From the selected option an arrow key selects its neighbour, the user's choice as a
    // click would be.
    press(Qt::Key_Right);
    EXPECT_TRUE(form.penColourOptions(6)->Value());
    EXPECT_EQ(form.pen.colour(), PaletteIndex{9}) << "thick blue";
    press(Qt::Key_Down);
    EXPECT_TRUE(form.penColourOptions(2)->Value());
    EXPECT_EQ(form.gamen->canvas().DrawWidth(), 3) << "thin blue";
}

// Qt would move the focus on to the next control, 終了 after 戻る, where one more Space ends the
// program.
TEST_F(Keyboard, AButtonDisabledUnderTheFocusHandsItBack)
{
    ASSERT_TRUE(tabTo(window.view(form.recordButton)));
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    ASSERT_EQ(form.resultTable.count(), 2);
    ASSERT_TRUE(tabTo(window.view(form.takeBackButton)));
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    EXPECT_EQ(form.resultTable.count(), 0);
    EXPECT_FALSE(form.takeBackButton->Enabled());
    EXPECT_EQ(QApplication::focusWidget(), window.view(form.recordButton))
        << "記録, past the disabled 全消去";
    press(Qt::Key_Space);
    EXPECT_EQ(form.resultTable.count(), 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Keyboard, FocusMarkOnlyAfterKeys)
{
    // A window never shown has no focus: its controls show their plain look.
    const DesktopForm plain;
    ASSERT_TRUE(window.view(form.lineToolButton)->hasFocus());
    EXPECT_EQ(window.view(form.lineToolButton)->grab().toImage(),
              plain.window.view(plain.form.lineToolButton)->grab().toImage())
        << "the control focused at start shows no mark";

    QWidget* plus = window.view(form.outerSidesButtons(0));
    const QImage plusUnfocused = plus->grab().toImage();
    const QImage recordUnfocused = window.view(form.recordButton)->grab().toImage();

    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_EQ(plus->grab().toImage(), plusUnfocused) << "a click leaves no mark";
    ASSERT_EQ(form.figure.outerCount, 5);

    ASSERT_TRUE(tabTo(plus));
    const QImage plusFocused = plus->grab().toImage();
    const QRect mark = changed(plusUnfocused, plusFocused);
    ASSERT_FALSE(mark.isEmpty()) << "Tab shows a mark";
    // A frame inside the bevel, round the caption.
    const QRect bevelInside = plus->rect().adjusted(2, 2, -2, -2);
    EXPECT_TRUE(bevelInside.contains(mark)) << "the bevel is unchanged";
    const QRect caption =
        inkIn(plusUnfocused, bevelInside, plus->palette().color(QPalette::Button));
    EXPECT_TRUE(mark.adjusted(1, 1, -1, -1).contains(caption));

    // A click elsewhere takes no focus and draws no mark; the keyboard focus stays put.
    QTest::mouseClick(window.view(form.recordButton), Qt::LeftButton);
    EXPECT_EQ(form.resultTable.count(), 1);
    EXPECT_EQ(window.view(form.recordButton)->grab().toImage(), recordUnfocused);
    EXPECT_EQ(QApplication::focusWidget(), plus);
    EXPECT_EQ(plus->grab().toImage(), plusFocused);
}

// A key on a control that changes the tool, pressed while the mouse still lays a line, ends the
// line there: it keeps its slot with its box ticked, or goes with the others at a reset. The
// mouse's release then changes nothing.
TEST_F(Keyboard, AKeyThatChangesTheToolDuringAMouseDragEndsTheLine)
{
    const struct {
        const char* name;
        Control* control;
        Qt::Key key;
        bool kept;
    } cases[] = {
        {"Return on 直線", form.lineToolButton, Qt::Key_Return, true},
        {"Space on メモ", form.memoButton, Qt::Key_Space, true},
        {"Space on the outer figure's plus", form.outerSidesButtons(0), Qt::Key_Space, false},
    };
    PictureBoxView* gamen = window.view(form.gamen);
    auto* box1 = qobject_cast<QAbstractButton*>(window.view(form.lineBoxes(0)));
    const QPoint onLine(250, 150); // halfway along the line from (200, 100) to (300, 200)
    const QColor red(255, 0, 0);
    for (const auto& c : cases) {
        QTest::mouseClick(window.view(form.initialScreenButton), Qt::LeftButton);
        QTest::mouseClick(window.view(form.lineToolButton), Qt::LeftButton);
        ASSERT_TRUE(tabTo(window.view(c.control))) << c.name;

        QTest::mousePress(gamen, Qt::LeftButton, {}, {200, 100});
        QTest::mouseMove(gamen, {300, 200});
        press(c.key);
        QTest::mouseMove(gamen, {400, 300});
        QTest::mouseRelease(gamen, Qt::LeftButton, {}, {420, 320});

        EXPECT_EQ(form.lineBoxes(0)->Value(), c.kept ? 1 : 0) << c.name;
        EXPECT_EQ(box1->isChecked(), c.kept) << c.name << ": the box shows it";
        EXPECT_FALSE(form.lineTool.dragSlot().has_value()) << c.name;
        const QImage shown = gamen->grab().toImage();
        EXPECT_EQ(shown.pixelColor(onLine) == red, c.kept) << c.name << ": the red line shows";
        EXPECT_NE(shown.pixelColor(370, 270), red)
            << c.name << ": and ends where the pointer was at the key";
    }
}
