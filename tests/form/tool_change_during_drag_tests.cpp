#include "tests/form/form_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A control clicked while a button is still held on a box, as a key or another pointer can: a
// control that changes the tool ends the drag there and then, so that nothing of it is left
// half done, and the release that follows ends nothing.

namespace {

using Action = std::function<void(Form1&)>;

std::string ticksOf(const Form1& form)
{
    std::string ticks;
    for (int i = 0; i < form.lineBoxes.count(); ++i)
        ticks += form.lineBoxes(i)->Value() ? '1' : '0';
    return ticks;
}

bool endsAt(const LineObject* line, Point from, Point to)
{
    return line->X1() == float(from.x) && line->Y1() == float(from.y) &&
           line->X2() == float(to.x) && line->Y2() == float(to.y);
}

} // namespace

// The line is pressed at `from` and dragged to `last`; the control is clicked; the pointer moves
// on to (400, 300) and is released at (420, 320).
TEST(ToolChangeDuringADrag, ALineBeingLaidGetsItsSlotOrGoesWithTheOthers)
{
    const Point from{200, 100}, last{350, 260}, released{420, 320};
    const struct {
        const char* name;
        int linesBefore; // lines drawn first, into slots 1 and on
        Action action;
        bool kept;         // the line keeps its slot, ticked
        Point endsAt;      // where a kept line ends
        int lineModeAfter; // after the release
        const char* ticks; // after the release
    } cases[] = {
        {"直線 off: the line ends where the pointer last was, ticked", 0,
         [](Form1& f) { f.lineToolButton->click(); }, true, last, 0, "1000000"},
        {"直線 off during the line that takes the last slot", 6,
         [](Form1& f) { f.lineToolButton->click(); }, true, last, 0, "1111111"},
        {"メモ on: the line ends where the pointer last was, ticked", 0,
         [](Form1& f) { f.memoButton->click(); }, true, last, 0, "1000000"},
        {"a side-count button: the line is parked with the others",
         2,
         [](Form1& f) { f.outerSidesButtons(0)->click(); },
         false,
         {},
         0,
         "0000000"},
        {"初期画面: the line is parked with the others",
         0,
         [](Form1& f) { f.initialScreenButton->click(); },
         false,
         {},
         0,
         "0000000"},
        {"方眼 leaves the tool on: the drag goes on to its release", 0,
         [](Form1& f) { f.gridButton->click(); }, true, released, 1, "1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1 form(testText());
        form.lineToolButton->click();
        for (int i = 0; i < c.linesBefore; ++i)
            drag(form.gamen, {{20 + 40 * i, 20}, {40 + 40 * i, 400}});
        const int slot = form.lineTool.nextSlot().value().index();
        press(form.gamen, 1, from);
        moveTo(form.gamen, last);

        c.action(form);
        moveTo(form.gamen, {400, 300});
        release(form.gamen, 1, released);
        EXPECT_FALSE(form.lineTool.dragSlot().has_value());
        EXPECT_EQ(form.tool.active == Tool::Line, c.lineModeAfter == 1);
        EXPECT_EQ(ticksOf(form), c.ticks);
        const LineObject* line = form.straightLines(slot);
        if (c.kept)
            EXPECT_TRUE(endsAt(line, from, c.endsAt))
                << line->X1() << ", " << line->Y1() << " to " << line->X2() << ", " << line->Y2();
        else
            EXPECT_TRUE(line->isParked());

        // With the tool on again, a move without a press stretches no line.
        if (form.tool.active != Tool::Line)
            form.lineToolButton->click();
        const float x2 = line->X2(), y2 = line->Y2();
        hover(form.gamen, {500, 420});
        EXPECT_EQ(line->X2(), x2);
        EXPECT_EQ(line->Y2(), y2);
        if (c.kept) {
            form.lineBoxes(slot)->click();
            EXPECT_TRUE(line->isParked()) << "unticking its box takes the line away";
        }
    }
}

// A stroke is pressed on a box and moved halfway; the control is clicked; the pointer moves on
// with the button held and is released. Then, with the pen on again, plain moves over both
// boxes.
TEST(ToolChangeDuringADrag, AStrokeEndsWhenTheToolChanges)
{
    const struct {
        const char* name;
        bool onHyo;
        bool allLinesUsed; // seven lines drawn before the pen goes on
        Action action;
        bool strokeGoesOn;
    } cases[] = {
        {"メモ off on gamen", false, false, [](Form1& f) { f.memoButton->click(); }, false},
        {"メモ off on hyo", true, false, [](Form1& f) { f.memoButton->click(); }, false},
        {"直線 on", false, false, [](Form1& f) { f.lineToolButton->click(); }, false},
        {"a side-count button", false, false, [](Form1& f) { f.innerSidesButtons(0)->click(); },
         false},
        {"初期画面 on hyo", true, false, [](Form1& f) { f.initialScreenButton->click(); }, false},
        {"直線 with every slot in use changes nothing: the stroke goes on", false, true,
         [](Form1& f) { f.lineToolButton->click(); }, true},
        {"方眼 changes no tool: the stroke goes on", false, false,
         [](Form1& f) { f.gridButton->click(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1 form(testText());
        if (c.allLinesUsed) {
            form.lineToolButton->click();
            for (int i = 0; i < 7; ++i)
                drag(form.gamen, {{20 + 40 * i, 20}, {40 + 40 * i, 400}});
            ASSERT_EQ(ticksOf(form), "1111111");
        }
        form.memoButton->click();
        PictureBox* box = c.onHyo ? form.hyo : form.gamen;
        const int y = c.onHyo ? 85 : 440;
        press(box, 1, {300, y});
        moveTo(box, {350, y});

        c.action(form);
        const PixelCanvas gamen = form.gamen->canvas();
        const PixelCanvas hyo = form.hyo->canvas();
        moveTo(box, {400, y});
        EXPECT_EQ(samePixels(box->canvas(), c.onHyo ? hyo : gamen), !c.strokeGoesOn)
            << "a move with the button still held";
        release(box, 1, {400, y});
        EXPECT_FALSE(form.pen.drawing());

        if (c.strokeGoesOn)
            continue;
        if (form.tool.active != Tool::Pen)
            form.memoButton->click();
        hover(form.gamen, {500, 300});
        hover(form.hyo, {600, 100});
        EXPECT_TRUE(samePixels(form.gamen->canvas(), gamen)) << "a plain move on gamen";
        EXPECT_TRUE(samePixels(form.hyo->canvas(), hyo)) << "a plain move on hyo";
    }
}
