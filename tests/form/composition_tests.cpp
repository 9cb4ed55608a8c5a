#include "tests/form/form_test_support.h"
#include "tests/support/canvas_grid.h"
#include "widgets/shown_copy.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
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
    PixelCanvas shown(14, 9, kWhite);
    composeInto(box, PixelRect{0, 0, 14, 9}, shown);
    EXPECT_EQ(gridOf(shown), expected);
    EXPECT_EQ(box.canvas().pixel(3, 3), kWhite) << "the objects stay off the bitmap";

    // A part composed again after the bitmap changed under it: the rest keeps its last
    // composition.
    box.canvas().Cls();
    composeInto(box, PixelRect{0, 6, 14, 8}, shown);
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
    form.memoButton->click();
}

const Step steps[] = {
    {"start-up", [](Form1&) {}},
    {"＋", [](Form1& f) { f.outerSidesButtons(0)->click(); }},
    {"inner ＋", [](Form1& f) { f.innerSidesButtons(0)->click(); }},
    {"the grid shown", [](Form1& f) { f.gridButton->click(); }},
    {"a straight line dragged",
     [](Form1& f) {
         f.lineToolButton->click();
         drag(f.gamen, {{100, 400}, {300, 300}, {700, 60}});
     }},
    {"a straight line dragged out of the box",
     [](Form1& f) {
         drag(f.gamen, {{-30, 200}, {420, 470}, {900, 500}});
     }},
    {"the first line unticked", [](Form1& f) { f.lineBoxes(0)->click(); }},
    {"a pen stroke over the edges",
     [](Form1& f) {
         penOn(f);
         drag(f.gamen, {{150, 150}, {400, 250}, {600, 120}});
     }},
    {"the thick eraser hovering and erasing on both boxes",
     [](Form1& f) {
         f.penColourOptions(7)->click();
         hover(f.gamen, {300, 200});
         hover(f.gamen, {303, 201});
         drag(f.gamen, {{400, 300}, {845, 461}});
         hover(f.hyo, {140, 56});
         hover(f.hyo, {5, 150});
     }},
    {"a column recorded", [](Form1& f) { f.recordButton->click(); }},
    {"the thin eraser on the table's rules",
     [](Form1& f) {
         f.penColourOptions(3)->click();
         drag(f.hyo, {{130, 20}, {140, 104}, {600, 104}});
     }},
    {"the grid hidden", [](Form1& f) { f.gridButton->click(); }},
    {"the right button on gamen",
     [](Form1& f) {
         clickAt(f.gamen, 2, {500, 20});
     }},
    {"the pen switched off", [](Form1& f) { f.memoButton->click(); }},
    {"初期画面", [](Form1& f) { f.initialScreenButton->click(); }},
};

} // namespace

// After each step, composing only the box's changed rectangle leaves it showing what a
// composition of the whole box shows: the changed rectangle holds every object's old and new
// pixels, pen widths and round ends included. The composition starts as the page's canvases do,
// all BackColor.
TEST(Composition, TheChangedRectangleHoldsEveryPixelThatChanged)
{
    Form1 form(testText());
    PixelCanvas gamenShown(form.gamen->width(), form.gamen->height(),
                           form.gamen->canvas().BackColor());
    PixelCanvas hyoShown(form.hyo->width(), form.hyo->height(), form.hyo->canvas().BackColor());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(form);
        for (PictureBox* box : {form.gamen, form.hyo}) {
            PixelCanvas& shown = box == form.gamen ? gamenShown : hyoShown;
            composeInto(*box, box->takeDirty(), shown);
            const auto difference =
                firstDifference(pixelsOf(shown), pixelsOf(composedBox(*box)), box->width());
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
            const PixelCanvas shown = composedBox(*box);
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

namespace {

// What the box shows, made as its description says, on one canvas of the box's size: the
// bitmap, then the visible lines by the canvas's Line, then the visible shapes by its Circle.
PixelCanvas composedWhole(PictureBox& box)
{
    PixelCanvas shown(box.width(), box.height(), box.canvas().BackColor());
    const PixelRect whole{0, 0, box.width(), box.height()};
    box.canvas().copyArea(whole, PixelWindow{shown.bits(), whole});
    for (const auto& line : box.lines())
        if (line->Visible()) {
            shown.setDrawWidth(line->BorderWidth());
            shown.Line(line->X1(), line->Y1(), line->X2(), line->Y2(), line->BorderColor());
        }
    shown.setDrawWidth(1);
    for (const auto& shape : box.shapes())
        if (shape->Visible()) {
            const RectF c = shape->circle();
            shown.Circle(float(c.left + c.width / 2), float(c.top + c.height / 2),
                         float((c.width - 1) / 2), shape->BorderColor());
        }
    return shown;
}

} // namespace

// Random scenes on boxes of gamen's and hyo's sizes and a narrow one: a bitmap drawn on or left
// blank, lines of many widths on several layers with ends inside, beyond and on the half pixels,
// shapes, some of each hidden. For random rectangles (reaching past the box, a pixel, a row, the
// whole box, tops odd and even) compose hands out bands of whole rows of the rectangle cut to the
// box, top to bottom, each holding exactly what the whole composition has there.
TEST(Composition, EveryBandHoldsWhatTheWholeCompositionHasThere)
{
    std::mt19937 random(20250301);
    const auto number = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    const auto coordinate = [&number](int lo, int hi) { return float(number(2 * lo, 2 * hi)) / 2; };
    const Rgb colours[] = {kBlack, kRed, kBlue, kGrey};
    const auto colour = [&] { return colours[std::size_t(number(0, 3))]; };
    const int widths[] = {1, 2, 3, 4, 5, 7, 12};
    const ControlBox boxes[] = {{0, 0, 846, 462}, {0, 0, 1009, 161}, {0, 0, 37, 700}};

    int bands = 0;
    for (int scene = 0; scene < 24; ++scene) {
        const ControlBox& size = boxes[std::size_t(scene) % std::size(boxes)];
        const int w = size.width;
        const int h = size.height;
        PictureBox box("box", size, kWhite);
        for (int n = scene % 4 == 0 ? 0 : number(1, 6); n > 0; --n) {
            box.canvas().setDrawWidth(widths[std::size_t(number(0, 6))]);
            box.canvas().Line(coordinate(-50, w + 50), coordinate(-50, h + 50),
                              coordinate(-50, w + 50), coordinate(-50, h + 50), colour());
        }
        for (int n = number(0, 14); n > 0; --n) {
            LineObject* line =
                box.addLine(colour(), widths[std::size_t(number(0, 6))], number(0, 2));
            line->setEnds(coordinate(-50, w + 50), coordinate(-50, h + 50), coordinate(-50, w + 50),
                          coordinate(-50, h + 50));
            line->setVisible(number(0, 5) > 0);
        }
        for (int n = number(0, 5); n > 0; --n) {
            const double side = number(1, 120) / 2.0;
            ShapeObject* shape = box.addShape(
                colour(), RectF{coordinate(-20, w), coordinate(-20, h), side, side + number(0, 6)});
            shape->setVisible(number(0, 5) > 0);
        }
        SCOPED_TRACE(testing::Message() << "scene " << scene << " on a box of " << w << " x " << h);
        const PixelCanvas whole = composedWhole(box);

        for (int n = 0; n < 16; ++n) {
            const int left = number(-20, w - 1);
            const int top = number(-20, h - 1);
            const PixelRect area =
                n == 0   ? PixelRect{0, 0, w, h}
                : n == 1 ? PixelRect{left, top, left + 1, top + 1}
                : n == 2 ? PixelRect{-5, top, w + 5, top + 1}
                         : PixelRect{left, top, left + number(1, w + 20), top + number(1, h + 20)};
            const PixelRect inside = area.intersected(PixelRect{0, 0, w, h});
            int next = inside.top;
            box.compose(area, [&](const PictureBox::Band& band) {
                ++bands;
                ASSERT_EQ(band.area.left, inside.left);
                ASSERT_EQ(band.area.right, inside.right);
                ASSERT_EQ(band.area.top, next) << "bands follow each other";
                ASSERT_GT(band.area.bottom, band.area.top);
                next = band.area.bottom;
                for (int y = band.area.top; y < band.area.bottom; ++y)
                    for (int x = band.area.left; x < band.area.right; ++x)
                        ASSERT_EQ(band.bits[std::size_t(y - band.area.top) *
                                                std::size_t(band.area.width()) +
                                            std::size_t(x - band.area.left)],
                                  whole.pixel(x, y))
                            << "pixel (" << x << ", " << y << ") in the band {" << band.area.left
                            << ", " << band.area.top << ", " << band.area.right << ", "
                            << band.area.bottom << "}";
            });
            EXPECT_EQ(next, inside.bottom) << "the bands end with the area";
        }
    }
    EXPECT_GT(bands, 24 * 16 * 2) << "wide areas should come in several bands";
}
