#include "tests/form/form_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

const Rgb red = rgb(0xFF, 0, 0);
const Rgb yellow = rgb(0xFF, 0xFF, 0);

struct Ends {
    float x1, y1, x2, y2;
};

Ends endsOf(const LineObject* line)
{
    return {line->X1(), line->Y1(), line->X2(), line->Y2()};
}

bool operator==(const Ends& a, const Ends& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

std::ostream& operator<<(std::ostream& out, const Ends& e)
{
    return out << "(" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", " << e.y2 << ")";
}

// A drag on gamen from `from` over a point halfway to `to`.
void drawOnGamen(Form1& form, Point from, Point to)
{
    drag(form.gamen, {from, Point{(from.x + to.x) / 2, (from.y + to.y) / 2}, to});
}

std::string ticksOf(const Form1& form)
{
    std::string ticks;
    for (int i = 0; i < form.lineBoxes.count(); ++i)
        ticks += form.lineBoxes(i)->Value() ? '1' : '0';
    return ticks;
}

enum class Action { lineToolButton, Draw, ClickBox };

struct LineStep {
    Action action;
    int box = -1;      // ClickBox: the box's index
    int lineMode;      // after the step
    int lineSlot;      // after the step
    const char* ticks; // lineBoxes(0) to lineBoxes(6) after the step
    int drawnInto = 0; // Draw: the slot the new line went into
};

struct LineSequence {
    const char* name;
    std::vector<LineStep> steps;
};

LineStep toggle(int mode, int slot, const char* ticks)
{
    return {Action::lineToolButton, -1, mode, slot, ticks};
}
LineStep draw(int into, int mode, int slot, const char* ticks)
{
    return {Action::Draw, -1, mode, slot, ticks, into};
}
LineStep box(int index, int mode, int slot, const char* ticks)
{
    return {Action::ClickBox, index, mode, slot, ticks};
}

} // namespace

// After every step: the tool's mode and next slot, the ticks, the bold caption and the colour
// options following the mode; every line lies where it was drawn, and a line whose box is
// unticked is parked.
TEST(LineTool, SequencesOfSwitchingDrawingAndTicking)
{
    const LineSequence sequences[] = {
        {"seven lines fill slots 1 to 7 and the seventh release switches the tool off; "
         "Command5 then does nothing",
         {toggle(1, 1, "0000000"), draw(1, 1, 2, "1000000"), draw(2, 1, 3, "1100000"),
          draw(3, 1, 4, "1110000"), draw(4, 1, 5, "1111000"), draw(5, 1, 6, "1111100"),
          draw(6, 1, 7, "1111110"), draw(7, 0, 0, "1111111"), toggle(0, 0, "1111111")}},
        {"unticking box 3 of seven parks line 3 and the next switch-on chooses slot 3",
         {toggle(1, 1, "0000000"), draw(1, 1, 2, "1000000"), draw(2, 1, 3, "1100000"),
          draw(3, 1, 4, "1110000"), draw(4, 1, 5, "1111000"), draw(5, 1, 6, "1111100"),
          draw(6, 1, 7, "1111110"), draw(7, 0, 0, "1111111"), box(2, 0, 0, "1101111"),
          toggle(1, 3, "1101111"), draw(3, 0, 0, "1111111")}},
        {"unticking while on keeps the chosen slot; the freed one is found after the next line",
         {toggle(1, 1, "0000000"), draw(1, 1, 2, "1000000"), draw(2, 1, 3, "1100000"),
          box(0, 1, 3, "0100000"), draw(3, 1, 1, "0110000"), draw(1, 1, 4, "1110000")}},
        {"a box ticked by hand is skipped by the searches",
         {toggle(1, 1, "0000000"), box(1, 1, 1, "0100000"), draw(1, 1, 3, "1100000")}},
        {"a box ticked by hand that is already chosen still gets the next line",
         {toggle(1, 1, "0000000"), box(0, 1, 1, "1000000"), draw(1, 1, 2, "1000000")}},
        {"switching off and on keeps the lines and ticks",
         {toggle(1, 1, "0000000"), draw(1, 1, 2, "1000000"), toggle(0, 2, "1000000"),
          toggle(1, 2, "1000000"), draw(2, 1, 3, "1100000")}},
    };
    for (const LineSequence& sequence : sequences) {
        Form1 form(testText());
        std::array<std::optional<Ends>, 7> drawn{}; // where each slot's line was drawn
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const LineStep& step = sequence.steps[i];
            const std::string where = std::string(sequence.name) + ", step " + std::to_string(i);
            switch (step.action) {
            case Action::lineToolButton:
                form.lineToolButton->click();
                break;
            case Action::Draw: {
                // Each line of a sequence has its own place.
                const Point from{100 + 60 * int(i), 60 + 10 * int(i)};
                const Point to{140 + 60 * int(i), 300 - 10 * int(i)};
                drawOnGamen(form, from, to);
                drawn[std::size_t(step.drawnInto - 1)] =
                    Ends{float(from.x), float(from.y), float(to.x), float(to.y)};
                break;
            }
            case Action::ClickBox:
                form.lineBoxes(step.box)->click();
                if (form.lineBoxes(step.box)->Value() == 0)
                    drawn[std::size_t(step.box)].reset();
                break;
            }
            EXPECT_EQ(form.tool.active, step.lineMode == 1 ? Tool::Line : Tool::None) << where;
            EXPECT_EQ(form.lineTool.nextSlot(), LineSlot::numbered(step.lineSlot)) << where;
            EXPECT_FALSE(form.lineTool.dragSlot().has_value()) << where;
            EXPECT_EQ(ticksOf(form), step.ticks) << where;
            EXPECT_EQ(form.lineToolButton->FontBold(), step.lineMode == 1) << where;
            for (int c = 0; c < form.lineColourOptions.count(); ++c)
                EXPECT_EQ(form.lineColourOptions(c)->Enabled(), step.lineMode == 1)
                    << where << ", colour " << c;
            for (int s = 0; s < 7; ++s) {
                const LineObject* line = form.straightLines(s);
                if (form.lineBoxes(s)->Value() == 0) {
                    EXPECT_TRUE(line->isParked())
                        << where << ", line " << s + 1 << " " << endsOf(line);
                } else if (drawn[std::size_t(s)]) {
                    EXPECT_EQ(endsOf(line), *drawn[std::size_t(s)]) << where << ", line " << s + 1;
                }
            }
        }
    }
}

TEST(LineTool, SwitchingOnChoosesRedAndTheFirstLineIsRed)
{
    Form1 form(testText());
    ASSERT_TRUE(form.lineColourOptions(3)->Value()) << "start-up leaves 黒 selected";
    form.lineToolButton->click();
    EXPECT_TRUE(form.lineColourOptions(0)->Value());
    EXPECT_EQ(form.lineTool.colour(), PaletteIndex{12});
    drawOnGamen(form, {100, 100}, {300, 200});
    EXPECT_EQ(form.straightLines(0)->BorderColor(), red);
    EXPECT_EQ(form.straightLines(0)->BorderWidth(), 4);
}

TEST(LineTool, TheRubberBandFollowsThePointerDuringTheDrag)
{
    Form1 form(testText());
    form.lineToolButton->click();
    press(form.gamen, 1, {120, 80});
    EXPECT_TRUE(form.lineTool.dragSlot().has_value());
    EXPECT_EQ(endsOf(form.straightLines(0)), (Ends{120, 80, 120, 80}))
        << "a zero-length line at the press";
    moveTo(form.gamen, {300, 250});
    EXPECT_EQ(endsOf(form.straightLines(0)), (Ends{120, 80, 300, 250}));
    EXPECT_EQ(form.lineBoxes(0)->Value(), 0) << "ticked only at the release";
    moveTo(form.gamen, {200, 400});
    release(form.gamen, 1, {210, 410});
    EXPECT_EQ(endsOf(form.straightLines(0)), (Ends{120, 80, 210, 410})) << "ends where released";
    EXPECT_EQ(form.lineBoxes(0)->Value(), 1);
}

TEST(LineTool, APressAndReleaseAtOnePointLeavesAZeroLengthLine)
{
    Form1 form(testText());
    form.lineToolButton->click();
    clickAt(form.gamen, 1, {250, 300});
    EXPECT_EQ(endsOf(form.straightLines(0)), (Ends{250, 300, 250, 300}));
    EXPECT_EQ(form.lineBoxes(0)->Value(), 1);
    EXPECT_EQ(form.lineTool.nextSlot(), LineSlot::numbered(2));
}

TEST(LineTool, TheColourIsGivenAtThePressAndFinishedLinesKeepTheirs)
{
    Form1 form(testText());
    form.lineToolButton->click();
    drawOnGamen(form, {100, 100}, {300, 120});

    form.lineColourOptions(4)->click(); // 黄
    ASSERT_TRUE(form.lineColourOptions(4)->Value());
    EXPECT_EQ(form.lineTool.colour(), PaletteIndex{14});
    EXPECT_EQ(form.straightLines(0)->BorderColor(), red) << "choosing a colour leaves line 1 alone";
    drawOnGamen(form, {100, 200}, {300, 220});
    EXPECT_EQ(form.straightLines(1)->BorderColor(), yellow);

    form.lineColourOptions(2)->click(); // 青
    EXPECT_EQ(form.lineTool.colour(), PaletteIndex{9});
    EXPECT_EQ(form.straightLines(0)->BorderColor(), red);
    EXPECT_EQ(form.straightLines(1)->BorderColor(), yellow);

    // The press takes the colour chosen at that moment, whatever is chosen before the release.
    press(form.gamen, 1, {100, 300});
    form.lineColourOptions(1)->setValue(true); // 緑
    release(form.gamen, 1, {300, 320});
    EXPECT_EQ(form.straightLines(2)->BorderColor(), rgb(0, 0, 0xFF));
}

TEST(LineTool, ARightPressWhileDraggingRedrawsTheCanvasAndTheRightReleaseEndsTheLine)
{
    const Form1 fresh(testText());
    Form1 form(testText());
    // A note on gamen first, so that the redraw shows.
    form.memoButton->click();
    drag(form.gamen, {{20, 440}, {120, 440}});
    ASSERT_FALSE(samePixels(form.gamen->canvas(), fresh.gamen->canvas()));
    form.lineToolButton->click();

    press(form.gamen, 1, {100, 100});
    moveTo(form.gamen, {200, 150});
    press(form.gamen, 2, {200, 150});
    EXPECT_TRUE(samePixels(form.gamen->canvas(), fresh.gamen->canvas())) << "canvas redrawn";
    EXPECT_EQ(endsOf(form.straightLines(0)), (Ends{100, 100, 200, 150})) << "the line stays";
    EXPECT_TRUE(form.lineTool.dragSlot().has_value());

    moveTo(form.gamen, {250, 170}); // both buttons held
    EXPECT_EQ(endsOf(form.straightLines(0)), (Ends{100, 100, 250, 170}));
    release(form.gamen, 2, {260, 180});
    EXPECT_EQ(endsOf(form.straightLines(0)), (Ends{100, 100, 260, 180}))
        << "ended at the right release";
    EXPECT_EQ(form.lineBoxes(0)->Value(), 1);
    EXPECT_FALSE(form.lineTool.dragSlot().has_value());
    EXPECT_EQ(form.lineTool.nextSlot(), LineSlot::numbered(2));

    moveTo(form.gamen, {300, 200}); // the left still held
    release(form.gamen, 1, {310, 210});
    EXPECT_EQ(endsOf(form.straightLines(0)), (Ends{100, 100, 260, 180}))
        << "the left release does nothing";
    EXPECT_TRUE(form.straightLines(1)->isParked());
    EXPECT_EQ(form.lineBoxes(1)->Value(), 0);
    EXPECT_EQ(form.lineTool.nextSlot(), LineSlot::numbered(2));
    EXPECT_EQ(form.tool.active, Tool::Line);
}

TEST(LineTool, ARightClickWhileOnRedrawsTheCanvasStartsNoLineAndKeepsTheLines)
{
    const Form1 fresh(testText());
    Form1 form(testText());
    form.lineToolButton->click();
    drawOnGamen(form, {100, 100}, {300, 200});
    clickAt(form.gamen, 2, {400, 420});
    EXPECT_TRUE(samePixels(form.gamen->canvas(), fresh.gamen->canvas()));
    EXPECT_EQ(endsOf(form.straightLines(0)), (Ends{100, 100, 300, 200}));
    EXPECT_TRUE(form.straightLines(1)->isParked()) << "the right button starts no line";
    EXPECT_EQ(ticksOf(form), "1000000");
    EXPECT_EQ(form.lineTool.nextSlot(), LineSlot::numbered(2));
    EXPECT_FALSE(form.lineTool.dragSlot().has_value());
}

TEST(LineTool, AResetEmptiesEverySlot)
{
    const struct {
        const char* name;
        int lines;
    } cases[] = {{"three lines, tool still on", 3}, {"all seven, tool off", 7}};
    for (const auto& c : cases) {
        Form1 form(testText());
        form.lineToolButton->click();
        for (int i = 0; i < c.lines; ++i)
            drawOnGamen(form, {100 + 50 * i, 100}, {120 + 50 * i, 300});
        ASSERT_EQ(form.tool.active, c.lines < 7 ? Tool::Line : Tool::None) << c.name;

        form.outerSidesButtons(0)->click(); // a side-count press resets
        EXPECT_EQ(ticksOf(form), "0000000") << c.name;
        for (int s = 0; s < 7; ++s)
            EXPECT_TRUE(form.straightLines(s)->isParked()) << c.name << ", line " << s + 1;
        EXPECT_EQ(form.tool.active, Tool::None) << c.name;
        EXPECT_EQ(form.lineTool.nextSlot(), LineSlot::numbered(0)) << c.name;
        EXPECT_FALSE(form.lineToolButton->FontBold()) << c.name;
        for (int i = 0; i < form.lineColourOptions.count(); ++i)
            EXPECT_FALSE(form.lineColourOptions(i)->Enabled()) << c.name << ", colour " << i;

        form.lineToolButton->click();
        EXPECT_EQ(form.lineTool.nextSlot(), LineSlot::numbered(1))
            << c.name << ": every slot free again";
    }
}
