#include "tests/form/form_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// What a picture box shows: its bitmap with its objects rasterised above it, composed one
// changed rectangle at a time.

namespace {

const Rgb kWhite = QBColor(15);
const Rgb kBlack = QBColor(0);
const Rgb kRed = QBColor(12);
const Rgb kBlue = QBColor(9);
const Rgb kGrey = QBColor(7);

char letterOf(Rgb p)
{
    if (p == kWhite)
        return '.';
    if (p == kBlack)
        return '#';
    if (p == kRed)
        return 'r';
    if (p == kBlue)
        return 'b';
    return p == kGrey ? 'g' : '?';
}

std::vector<std::string> gridOf(const PixelCanvas& canvas)
{
    std::vector<std::string> rows;
    for (int y = 0; y < canvas.height(); ++y) {
        std::string row;
        for (int x = 0; x < canvas.width(); ++x)
            row += letterOf(canvas.pixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

std::vector<Rgb> pixelsOf(const PixelCanvas& canvas)
{
    return {canvas.bits(), canvas.bits() + canvas.width() * canvas.height()};
}

// The first pixel where the two differ, or nothing.
std::optional<std::string> firstDifference(const std::vector<Rgb>& actual,
                                           const std::vector<Rgb>& expected, int width)
{
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i]) {
            std::ostringstream out;
            out << "pixel (" << i % std::size_t(width) << ", " << i / std::size_t(width) << ") is "
                << std::hex << actual[i] << ", a whole composition has " << expected[i];
            return out.str();
        }
    return std::nullopt;
}

} // namespace

// The bitmap first, then the visible lines by layer (red, width 3, round tips of 3 x 3; blue
// above it on a higher layer, though added first), then the shape: the 5-pixel circle of its
// 5 x 5 box, around the box's middle pixel (11, 3) and through its outermost pixels. A hidden
// line shows nowhere.
TEST(Composition, TheBitmapThenTheVisibleLinesByLayerThenTheShapes)
{
    PictureBox box("box", ControlBox{0, 0, 14, 9}, kWhite);
    box.canvas().Line(0, 7, 13, 7, kGrey);
    box.addLine(kBlue, 1, 1)->setEnds(6, 0, 6, 8);
    box.addLine(kRed, 3, 0)->setEnds(2, 3, 10, 3);
    LineObject* hidden = box.addLine(kBlack, 1, 0);
    hidden->setEnds(0, 0, 13, 8);
    hidden->setVisible(false);
    box.addShape(kBlack, RectF{8.5, 0.5, 5, 5});
    const std::vector<std::string> expected = {
        "......b.......", //
        "......b...###.", //
        ".rrrrrbrr#rr.#", //
        ".rrrrrbrr#rr.#", //
        ".rrrrrbrr#rr.#", //
        "......b...###.", //
        "......b.......", //
        "ggggggbggggggg", //
        "......b.......", //
    };
    EXPECT_EQ(gridOf(box.compose(PixelRect{0, 0, 14, 9})), expected);
    EXPECT_EQ(box.canvas().pixel(3, 3), kWhite) << "the objects stay off the bitmap";

    // A part composed again after the bitmap changed under it: the rest keeps its last
    // composition.
    box.canvas().Cls();
    const PixelCanvas& shown = box.compose(PixelRect{0, 6, 14, 8});
    EXPECT_EQ(gridOf(shown)[7], "......b.......");
    EXPECT_EQ(gridOf(shown)[3], expected[3]);
}

namespace {

struct Step {
    const char* name;
    std::function<void(Form1&)> act;
};

void penOn(Form1& form)
{
    form.Command3->click();
}

const Step steps[] = {
    {"start-up", [](Form1&) {}},
    {"＋", [](Form1& f) { f.Command6(0)->click(); }},
    {"inner ＋", [](Form1& f) { f.Command7(0)->click(); }},
    {"the grid shown", [](Form1& f) { f.Command4->click(); }},
    {"a straight line dragged",
     [](Form1& f) {
         f.Command5->click();
         drag(f.gamen, {{100, 400}, {300, 300}, {700, 60}});
     }},
    {"a straight line dragged out of the box",
     [](Form1& f) {
         drag(f.gamen, {{-30, 200}, {420, 470}, {900, 500}});
     }},
    {"the first line unticked", [](Form1& f) { f.Check1(0)->click(); }},
    {"a pen stroke over the edges",
     [](Form1& f) {
         penOn(f);
         drag(f.gamen, {{150, 150}, {400, 250}, {600, 120}});
     }},
    {"the thick eraser hovering and erasing on both boxes",
     [](Form1& f) {
         f.Option1(7)->click();
         hover(f.gamen, {300, 200});
         hover(f.gamen, {303, 201});
         drag(f.gamen, {{400, 300}, {845, 461}});
         hover(f.hyo, {140, 56});
         hover(f.hyo, {5, 150});
     }},
    {"a column recorded", [](Form1& f) { f.Command8->click(); }},
    {"the thin eraser on the table's rules",
     [](Form1& f) {
         f.Option1(3)->click();
         drag(f.hyo, {{130, 20}, {140, 104}, {600, 104}});
     }},
    {"the grid hidden", [](Form1& f) { f.Command4->click(); }},
    {"the right button on gamen",
     [](Form1& f) {
         clickAt(f.gamen, 2, {500, 20});
     }},
    {"the pen switched off", [](Form1& f) { f.Command3->click(); }},
    {"初期画面", [](Form1& f) { f.Command1->click(); }},
};

} // namespace

// After each step, composing only the box's changed rectangle leaves it showing what a
// composition of the whole box shows: the changed rectangle holds every object's old and new
// pixels, pen widths and round ends included. The composition starts as the page's canvases do,
// all BackColor.
TEST(Composition, TheChangedRectangleHoldsEveryPixelThatChanged)
{
    Form1 form(testText());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(form);
        for (PictureBox* box : {form.gamen, form.hyo}) {
            const std::vector<Rgb> composed = pixelsOf(box->compose(box->takeDirty()));
            const PixelRect whole{0, 0, box->width(), box->height()};
            const auto difference =
                firstDifference(composed, pixelsOf(box->compose(whole)), box->width());
            EXPECT_FALSE(difference) << box->name() << ": " << *difference;
        }
    }
}

// The page fills its canvases with BackColor and then copies only the drawn area: outside it
// every pixel shown must be BackColor. At start-up the hidden grid does not count, so gamen's
// area leaves some of the box out.
TEST(Composition, OutsideItsDrawnAreaABoxShowsOnlyItsBackColor)
{
    Form1 form(testText());
    const PixelRect startArea = form.gamen->drawnArea();
    EXPECT_LT(startArea.width() * startArea.height(), form.gamen->width() * form.gamen->height());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(form);
        for (PictureBox* box : {form.gamen, form.hyo}) {
            const PixelRect area = box->drawnArea();
            const PixelCanvas& shown = box->compose({0, 0, box->width(), box->height()});
            int wrong = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const bool inside =
                        x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                    wrong += !inside && shown.pixel(x, y) != shown.BackColor();
                }
            EXPECT_EQ(wrong, 0) << box->name();
        }
    }
}
