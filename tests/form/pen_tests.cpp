#include "tests/form/form_test_support.h"
#include "tests/form/other_button_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr Rgb kRed = 0xFFFF0000;
constexpr Rgb kYellow = 0xFFFFFF00;
constexpr Rgb kBlue = 0xFF0000FF;
constexpr Rgb kGreen = 0xFF00FF00;
constexpr Rgb kPurple = 0xFFFF00FF;

// A horizontal stroke, pressed at x0 and released at x1 after a move halfway.
struct Stroke {
    int x0, x1, y;
};

// White on both boxes: below the figures on gamen, right of the columns between the separator
// lines on hyo.
constexpr Stroke kOnGamen{30, 130, 440};
constexpr Stroke kOnHyo{300, 400, 85};

void strokeOn(PictureBox* box, Stroke s)
{
    drag(box, {{s.x0, s.y}, {(s.x0 + s.x1) / 2, s.y}, {s.x1, s.y}});
}

// The stroke's cross-section is `width` rows of its colour (3 for width 3, 6 for width 6)
// around the pointer's row in each of its two segments; it starts at the press point and ends at
// the release point with at most a round cap.
void expectStroke(const PixelCanvas& canvas, Stroke s, Rgb colour, int width,
                  const std::string& where)
{
    for (const int x : {s.x0 + (s.x1 - s.x0) / 4, s.x0 + 3 * (s.x1 - s.x0) / 4}) {
        const std::vector<int> rows = rowsOfColour(canvas, x, s.y - 20, s.y + 20, colour);
        EXPECT_TRUE(crossSectionIs(rows, width, s.y))
            << where << ": at x " << x << ", " << rows.size() << " rows from "
            << (rows.empty() ? -1 : rows.front());
    }
    EXPECT_EQ(canvas.pixel(s.x0, s.y), colour) << where << ": the stroke starts at the press";
    EXPECT_NE(canvas.pixel(s.x1 + width, s.y), colour) << where << ": and ends at the release";
}

void penOn(Form1& form)
{
    form.memoButton->click();
}

std::string selectedOption(const Form1& form)
{
    for (int i = 0; i < form.penColourOptions.count(); ++i) {
        if (form.penColourOptions(i)->Value())
            return "Option1(" + std::to_string(i) + ")";
    }
    for (int i = 0; i < form.lineColourOptions.count(); ++i) {
        if (form.lineColourOptions(i)->Value())
            return "Option2(" + std::to_string(i) + ")";
    }
    return "none";
}

} // namespace

TEST(Pen, AStrokeDrawsInTheChosenColourAndWidthOnEachBox)
{
    const struct {
        const char* name;
        bool onHyo;
        int option;
        Rgb colour;
        int width;
    } cases[] = {
        {"thin red on gamen, as the pen starts", false, 0, kRed, 3},
        {"thick red on gamen", false, 4, kRed, 6},
        {"thin green on gamen", false, 8, kGreen, 3},
        {"thick purple on gamen", false, 11, kPurple, 6},
        {"thin red on hyo, as the pen starts", true, 0, kRed, 3},
        {"thin blue on hyo", true, 2, kBlue, 3},
        {"thick yellow on hyo", true, 5, kYellow, 6},
        {"thin purple on hyo", true, 9, kPurple, 3},
    };
    for (const auto& c : cases) {
        Form1 form(testText());
        penOn(form);
        form.penColourOptions(c.option)->click();
        ASSERT_TRUE(form.penColourOptions(c.option)->Value()) << c.name;
        PictureBox* box = c.onHyo ? form.hyo : form.gamen;
        const Stroke s = c.onHyo ? kOnHyo : kOnGamen;
        ASSERT_TRUE(isWhite(box->canvas().pixel((s.x0 + s.x1) / 2, s.y))) << c.name;
        strokeOn(box, s);
        expectStroke(box->canvas(), s, c.colour, c.width, c.name);
        EXPECT_FALSE(form.pen.drawing()) << c.name << ": the release ends the stroke";
    }
}

TEST(Pen, AMoveWithoutAButtonDrawsNothingAndTheNextStrokeStartsAtItsPress)
{
    Form1 form(testText());
    penOn(form);
    strokeOn(form.gamen, kOnGamen);
    const PixelCanvas afterStroke = form.gamen->canvas();
    hover(form.gamen, {30, 400});
    EXPECT_TRUE(samePixels(form.gamen->canvas(), afterStroke)) << "a plain move draws nothing";

    drag(form.gamen, {{60, 400}, {100, 400}});
    const PixelCanvas& gamen = form.gamen->canvas();
    EXPECT_EQ(gamen.pixel(80, 400), kRed);
    EXPECT_TRUE(isWhite(gamen.pixel(45, 400))) << "nothing from the hovered point";
    EXPECT_TRUE(isWhite(gamen.pixel(115, 420))) << "nothing from where the last stroke ended";
}

TEST(Pen, EraserOptionsShowCursorsAsWideAsTheirStroke)
{
    const struct {
        const char* name;
        std::vector<int> options; // clicked in this order after switching the pen on
        bool shown;
        int diameter;
        int drawWidth;
    } cases[] = {
        {"the thin eraser shows 15 px circles", {3}, true, 15, 15},
        {"the thick eraser shows 25 px circles", {7}, true, 25, 25},
        {"one eraser after the other resizes the circles", {7, 3}, true, 15, 15},
        {"a colour after the thick eraser hides both", {7, 1}, false, 0, 3},
        {"a thick colour after the thin eraser hides both", {3, 10}, false, 0, 6},
    };
    for (const auto& c : cases) {
        Form1 form(testText());
        penOn(form);
        for (const int option : c.options)
            form.penColourOptions(option)->click();
        EXPECT_EQ(form.gamen->canvas().DrawWidth(), c.drawWidth) << c.name;
        EXPECT_EQ(form.hyo->canvas().DrawWidth(), c.drawWidth) << c.name;
        for (const ShapeObject* cursor : {form.gamenEraserCursor, form.hyoEraserCursor}) {
            const char* which = cursor == form.gamenEraserCursor ? "Shape1" : "Shape2";
            EXPECT_EQ(cursor->Visible(), c.shown) << c.name << ", " << which;
            if (c.shown) {
                EXPECT_EQ(cursor->Width(), c.diameter) << c.name << ", " << which;
                EXPECT_EQ(sizeOf(cursor->circle()),
                          std::pair(double(c.diameter), double(c.diameter)))
                    << c.name << ", " << which;
            }
        }
    }
}

TEST(Pen, CursorsFollowThePointerShownOrNot)
{
    Form1 form(testText());
    hover(form.gamen, {300, 200});
    EXPECT_EQ(centreOf(form.gamenEraserCursor->circle()), std::pair(300.0, 200.0))
        << "hidden, it follows too";

    penOn(form);
    form.penColourOptions(7)->click();
    hover(form.gamen, {410, 330});
    EXPECT_EQ(centreOf(form.gamenEraserCursor->circle()), std::pair(410.0, 330.0));
    EXPECT_EQ(form.gamenEraserCursor->Left(), 410 - 12.5f) << "its box centred on the pointer";
    EXPECT_EQ(form.gamenEraserCursor->Top(), 330 - form.gamenEraserCursor->Height() / 2);
    hover(form.hyo, {500, 80});
    EXPECT_EQ(centreOf(form.hyoEraserCursor->circle()), std::pair(500.0, 80.0));
    EXPECT_EQ(centreOf(form.gamenEraserCursor->circle()), std::pair(410.0, 330.0))
        << "each box moves its own";

    drag(form.gamen, {{200, 440}, {220, 430}}); // erasing
    EXPECT_EQ(centreOf(form.gamenEraserCursor->circle()), std::pair(220.0, 430.0));
}

TEST(Pen, SwitchingThePenOffHidesTheCursorsAndDisablesTheOptions)
{
    Form1 form(testText());
    penOn(form);
    form.penColourOptions(3)->click();
    ASSERT_TRUE(form.gamenEraserCursor->Visible());
    penOn(form); // off
    EXPECT_EQ(form.tool.active, Tool::None);
    EXPECT_FALSE(form.gamenEraserCursor->Visible());
    EXPECT_FALSE(form.hyoEraserCursor->Visible());
    for (int i = 0; i < form.penColourOptions.count(); ++i)
        EXPECT_FALSE(form.penColourOptions(i)->Enabled()) << "Option1 " << i;
    strokeOn(form.hyo, kOnHyo);
    EXPECT_TRUE(isWhite(form.hyo->canvas().pixel(350, 85))) << "no pen, no stroke";
}

TEST(Pen, ARightPressDuringAStrokeOnGamenWipesTheNotesAndEndsTheStroke)
{
    const Form1 fresh(testText());
    Form1 form(testText());
    penOn(form);
    strokeOn(form.gamen, {30, 130, 420}); // an earlier note
    press(form.gamen, 1, {20, 440});
    moveTo(form.gamen, {120, 440});
    ASSERT_EQ(form.gamen->canvas().pixel(70, 440), kRed);

    press(form.gamen, 2, {120, 440});
    EXPECT_TRUE(samePixels(form.gamen->canvas(), fresh.gamen->canvas()))
        << "every note gone, shading and marks back";
    release(form.gamen, 2, {120, 440});
    EXPECT_FALSE(form.pen.drawing());
    moveTo(form.gamen, {120, 400}); // the left still held
    moveTo(form.gamen, {60, 400});
    release(form.gamen, 1, {60, 400});
    EXPECT_TRUE(samePixels(form.gamen->canvas(), fresh.gamen->canvas())) << "nothing drawn";
    EXPECT_EQ(form.tool.active, Tool::Pen);
}

TEST(Pen, ARightPressDuringAStrokeOnHyoClearsTheTableAndEndsTheStroke)
{
    Form1 form(testText());
    form.recordButton->click();
    penOn(form);
    press(form.hyo, 1, {300, 85});
    moveTo(form.hyo, {400, 85});
    ASSERT_EQ(form.hyo->canvas().pixel(350, 85), kRed);

    press(form.hyo, 2, {400, 85});
    EXPECT_EQ(form.resultTable.count(), 0);
    EXPECT_FALSE(form.clearTableButton->Enabled());
    release(form.hyo, 2, {400, 85});
    EXPECT_FALSE(form.pen.drawing());
    moveTo(form.hyo, {400, 140}); // the left still held
    release(form.hyo, 1, {400, 140});
    const PixelCanvas& hyo = form.hyo->canvas();
    EXPECT_TRUE(std::all_of(hyo.bits(), hyo.bits() + hyo.width() * hyo.height(), isWhite))
        << "the numbers and the note are gone and nothing new is drawn";
}

TEST(Pen, ARightPressOnGamenKeepsTheChosenColourAndWidth)
{
    Form1 form(testText());
    penOn(form);
    form.penColourOptions(6)->click(); // thick blue
    clickAt(form.gamen, 2, {400, 300});
    EXPECT_EQ(form.pen.colour(), PaletteIndex{9});
    EXPECT_EQ(form.gamen->canvas().DrawWidth(), 6);
    EXPECT_EQ(form.tool.active, Tool::Pen);
    strokeOn(form.gamen, kOnGamen);
    expectStroke(form.gamen->canvas(), kOnGamen, kBlue, 6, "a stroke after the right press");
}

TEST(Pen, SwitchingOnAgainStartsRedAndThin)
{
    Form1 form(testText());
    penOn(form);
    form.penColourOptions(6)->click(); // thick blue
    penOn(form);                       // off
    penOn(form);                       // on again
    EXPECT_TRUE(form.penColourOptions(0)->Value());
    EXPECT_EQ(form.pen.colour(), PaletteIndex{12});
    EXPECT_EQ(form.gamen->canvas().DrawWidth(), 3);
    EXPECT_EQ(form.hyo->canvas().DrawWidth(), 3);
    for (int i = 0; i < form.lineColourOptions.count(); ++i)
        EXPECT_FALSE(form.lineColourOptions(i)->Enabled()) << "line colour " << i;
}

// 初期画面 selects the red thin pen option from code; its handler runs nested and sets the
// width of hyo too, which the screen reset does not touch.
TEST(Pen, TheInitialScreenButtonRunsThePenOptionHandler)
{
    Form1 form(testText());
    penOn(form);
    form.penColourOptions(7)->click(); // thick eraser: 25 on both boxes
    ASSERT_EQ(form.hyo->canvas().DrawWidth(), 25);

    form.initialScreenButton->click();
    EXPECT_EQ(form.pen.colour(), PaletteIndex{12});
    EXPECT_EQ(form.hyo->canvas().DrawWidth(), 3);
    EXPECT_EQ(form.gamen->canvas().DrawWidth(), 3);
    EXPECT_FALSE(form.gamenEraserCursor->Visible());
    EXPECT_FALSE(form.hyoEraserCursor->Visible());
    EXPECT_EQ(form.tool.active, Tool::None);
    EXPECT_EQ(selectedOption(form), "Option2(3)");

    penOn(form);
    EXPECT_EQ(form.pen.colour(), PaletteIndex{12});
    EXPECT_EQ(form.gamen->canvas().DrawWidth(), 3);
    EXPECT_EQ(form.hyo->canvas().DrawWidth(), 3);
    strokeOn(form.hyo, kOnHyo);
    expectStroke(form.hyo->canvas(), kOnHyo, kRed, 3, "a stroke on hyo after 初期画面");
}

TEST(Pen, TheLineToolHidesTheCanvasCursorButNotTheTableCursor)
{
    const struct {
        const char* name;
        std::function<void(Form1&)> then; // what hides the table's cursor afterwards
    } cases[] = {
        {"the pen switched on again", penOn},
        {"a screen reset by a side-count press",
         [](Form1& form) { form.outerSidesButtons(0)->click(); }},
    };
    for (const auto& c : cases) {
        Form1 form(testText());
        penOn(form);
        form.penColourOptions(3)->click(); // thin eraser
        form.lineToolButton->click();
        EXPECT_FALSE(form.gamenEraserCursor->Visible()) << c.name;
        EXPECT_TRUE(form.hyoEraserCursor->Visible()) << c.name;
        hover(form.hyo, {700, 100});
        EXPECT_EQ(centreOf(form.hyoEraserCursor->circle()), std::pair(700.0, 100.0)) << c.name;
        EXPECT_TRUE(form.hyoEraserCursor->Visible()) << c.name;
        strokeOn(form.hyo, kOnHyo);
        EXPECT_TRUE(isWhite(form.hyo->canvas().pixel(350, 85))) << c.name << ": the pen is off";

        c.then(form);
        EXPECT_FALSE(form.gamenEraserCursor->Visible()) << c.name;
        EXPECT_FALSE(form.hyoEraserCursor->Visible()) << c.name;
    }
}

TEST(Tools, ThePenAndTheLineToolExcludeEachOther)
{
    struct State {
        int memoMode;
        int lineMode;
        const char* selected;
    };
    const struct {
        const char* name;
        std::vector<CommandButton * Form1::*> clicks;
        std::vector<State> after; // after each click
    } sequences[] = {
        {"the pen on", {&Form1::memoButton}, {{1, 0, "Option1(0)"}}},
        {"the line tool on", {&Form1::lineToolButton}, {{0, 1, "Option2(0)"}}},
        {"the line tool switches the pen off",
         {&Form1::memoButton, &Form1::lineToolButton},
         {{1, 0, "Option1(0)"}, {0, 1, "Option2(0)"}}},
        {"the pen switches the line tool off and back to red thin",
         {&Form1::lineToolButton, &Form1::memoButton, &Form1::lineToolButton, &Form1::memoButton},
         {{0, 1, "Option2(0)"}, {1, 0, "Option1(0)"}, {0, 1, "Option2(0)"}, {1, 0, "Option1(0)"}}},
        {"the pen on and off",
         {&Form1::memoButton, &Form1::memoButton},
         {{1, 0, "Option1(0)"}, {0, 0, "Option1(0)"}}},
        {"the line tool on and off",
         {&Form1::lineToolButton, &Form1::lineToolButton},
         {{0, 1, "Option2(0)"}, {0, 0, "Option2(0)"}}},
    };
    for (const auto& sequence : sequences) {
        Form1 form(testText());
        for (std::size_t i = 0; i < sequence.clicks.size(); ++i) {
            (form.*sequence.clicks[i])->click();
            const State& s = sequence.after[i];
            const std::string where = std::string(sequence.name) + ", click " + std::to_string(i);
            EXPECT_EQ(form.tool.active == Tool::Pen, s.memoMode == 1) << where;
            EXPECT_EQ(form.tool.active == Tool::Line, s.lineMode == 1) << where;
            EXPECT_EQ(form.memoButton->FontBold(), s.memoMode == 1) << where;
            EXPECT_EQ(form.lineToolButton->FontBold(), s.lineMode == 1) << where;
            for (int k = 0; k < form.penColourOptions.count(); ++k)
                EXPECT_EQ(form.penColourOptions(k)->Enabled(), s.memoMode == 1)
                    << where << ", pen " << k;
            for (int k = 0; k < form.lineColourOptions.count(); ++k)
                EXPECT_EQ(form.lineColourOptions(k)->Enabled(), s.lineMode == 1)
                    << where << ", line " << k;
            EXPECT_EQ(selectedOption(form), s.selected) << where;
            if (s.memoMode == 1) {
                EXPECT_EQ(form.pen.colour(), PaletteIndex{12}) << where;
                EXPECT_EQ(form.hyo->canvas().DrawWidth(), 3) << where;
            }
            if (s.lineMode == 1) {
                EXPECT_EQ(form.lineTool.colour(), PaletteIndex{12}) << where;
            }
        }
    }
}

TEST(Tools, OnlyTheToolThatIsOnActsOnADrag)
{
    {
        SCOPED_TRACE("the pen after the line tool: a stroke, no line, the drawn line stays");
        Form1 form(testText());
        form.lineToolButton->click();
        drag(form.gamen, {{100, 100}, {300, 200}});
        penOn(form);
        strokeOn(form.gamen, kOnGamen);
        expectStroke(form.gamen->canvas(), kOnGamen, kRed, 3, "stroke");
        EXPECT_EQ(form.straightLines(0)->X2(), 300);
        EXPECT_EQ(form.straightLines(0)->Y2(), 200);
        EXPECT_EQ(form.lineBoxes(0)->Value(), 1);
        EXPECT_TRUE(form.straightLines(1)->isParked());
        EXPECT_FALSE(form.lineTool.dragSlot().has_value());
    }
    {
        SCOPED_TRACE("the line tool after the pen: a line, no stroke");
        const Form1 fresh(testText());
        Form1 form(testText());
        penOn(form);
        form.lineToolButton->click();
        strokeOn(form.gamen, kOnGamen);
        EXPECT_TRUE(samePixels(form.gamen->canvas(), fresh.gamen->canvas()));
        EXPECT_EQ(form.straightLines(0)->X1(), kOnGamen.x0);
        EXPECT_EQ(form.straightLines(0)->X2(), kOnGamen.x1);
        EXPECT_FALSE(form.pen.drawing());
    }
}

// A drag with the right or the middle button, whatever tool is on: the press does that button's
// work (the right one wipes gamen's notes and brings back the marks, or clears the table; the
// middle one nothing), and the moves with it held draw nothing and lay no line.
TEST(Pen, ADragWithTheRightOrMiddleButtonDrawsNothing)
{
    enum class Setup { Pen, Eraser, LineTool };
    const struct {
        const char* name;
        bool onHyo;
        int button;
        Setup setup;
    } cases[] = {
        {"right on hyo, the pen", true, 2, Setup::Pen},
        {"right on hyo, the eraser", true, 2, Setup::Eraser},
        {"right on gamen, the pen", false, 2, Setup::Pen},
        {"right on gamen, the eraser", false, 2, Setup::Eraser},
        {"right on gamen, the line tool", false, 2, Setup::LineTool},
        {"middle on hyo, the pen", true, 4, Setup::Pen},
        {"middle on gamen, the pen", false, 4, Setup::Pen},
        {"middle on gamen, the line tool", false, 4, Setup::LineTool},
    };
    const Form1 fresh(testText());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1 form(testText());
        form.recordButton->click();
        penOn(form);
        strokeOn(form.gamen, kOnGamen);
        strokeOn(form.hyo, kOnHyo);
        if (c.setup == Setup::Eraser)
            form.penColourOptions(7)->click();
        if (c.setup == Setup::LineTool)
            form.lineToolButton->click();
        const PixelCanvas gamen = form.gamen->canvas();
        const PixelCanvas hyo = form.hyo->canvas();

        drag(c.onHyo ? form.hyo : form.gamen, {{200, 60}, {300, 100}, {400, 60}, {500, 100}},
             c.button);

        expectOnlyTheButtonsWork(form, fresh, gamen, hyo, c.onHyo, c.button == 2);
        EXPECT_EQ(form.lineBoxes(0)->Value(), 0) << "no line laid";
        EXPECT_TRUE(form.straightLines(0)->isParked());
    }
}
