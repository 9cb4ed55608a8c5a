#include "tests/form/form_test_support.h"

#include "form/fonts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The order rules of the controls, on a small group of their own: what runs, and when; and the
// text interface as another front end would provide it.
namespace {

class Options : public testing::Test {
protected:
    Options()
    {
        for (int i = 0; i < 3; ++i) {
            options.push_back(std::make_unique<OptionButton>(group, "Option", i, ControlBox{},
                                                             std::to_string(i), FontSpec{}));
            options.back()->onClick([this, i] { clicks.push_back(i); });
        }
    }

    // The options whose Value differs from the last call.
    std::vector<int> takeChanges()
    {
        std::vector<int> changed;
        for (int i = 0; i < 3; ++i)
            if (options[std::size_t(i)]->takeChanged())
                changed.push_back(i);
        return changed;
    }

    OptionGroup group;
    std::vector<std::unique_ptr<OptionButton>> options;
    std::vector<int> clicks;
};

} // namespace

TEST_F(Options, ValueFromCodeSelectsEvenADisabledOptionAndRunsItsClickOnce)
{
    options[1]->setEnabled(false);
    options[1]->setValue(true);
    EXPECT_TRUE(options[1]->Value());
    EXPECT_EQ(clicks, std::vector<int>{1});
    options[1]->setValue(true);
    options[1]->setValue(false);
    EXPECT_TRUE(options[1]->Value()) << "the selected option cannot be cleared from code";
    EXPECT_EQ(clicks, std::vector<int>{1}) << "no change, no Click";
}

TEST_F(Options, SelectingClearsTheOthersBeforeItsClickRuns)
{
    options[0]->setValue(true);
    options[2]->onClick([this] {
        clicks.push_back(2);
        EXPECT_FALSE(options[0]->Value()) << "cleared before the Click";
    });
    takeChanges();
    options[2]->setValue(true);
    EXPECT_EQ(clicks, (std::vector<int>{0, 2}));
    EXPECT_EQ(takeChanges(), (std::vector<int>{0, 2})) << "both changes reported";
    int selected = 0;
    for (const auto& option : options)
        selected += option->Value();
    EXPECT_EQ(selected, 1);
}

TEST_F(Options, AClickNestedInAClickRunsAtOnce)
{
    options[0]->onClick([this] {
        clicks.push_back(0);
        options[1]->setValue(true);
        clicks.push_back(10); // after the nested Click
    });
    options[0]->setValue(true);
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 10}));
    EXPECT_TRUE(options[1]->Value());
    EXPECT_FALSE(options[0]->Value());
}

TEST_F(Options, AUserClickOnADisabledOptionDoesNothing)
{
    options[2]->setEnabled(false);
    options[2]->click();
    EXPECT_FALSE(options[2]->Value());
    options[0]->click();
    options[0]->click();
    EXPECT_EQ(clicks, std::vector<int>{0}) << "a click on the selected option runs nothing";
}

TEST(CheckBoxes, ClickRunsWhenTheValueChangesFromCodeOrByAUserClick)
{
    CheckBox box("Check", -1, ControlBox{}, "1", FontSpec{});
    std::vector<int> seen;
    box.onClick([&] { seen.push_back(box.Value()); });
    box.setValue(0);
    box.setValue(5);
    box.setValue(1);
    box.click();
    box.setEnabled(false);
    box.click();
    EXPECT_EQ(seen, (std::vector<int>{1, 0})) << "the handler reads the new value";
    EXPECT_EQ(box.Value(), 0);
}

TEST(CommandButtons, AUserClickOnADisabledButtonDoesNothing)
{
    CommandButton button("Command", -1, ControlBox{}, "x", FontSpec{});
    int clicks = 0;
    button.onClick([&] { ++clicks; });
    button.click();
    button.setEnabled(false);
    button.click();
    EXPECT_EQ(clicks, 1);
}

// What changed since the front end last took it: the canvas's and the objects' areas together,
// clipped to the box; then nothing.
TEST(PictureBoxes, GatherTheChangedAreaUntilItIsTaken)
{
    PictureBox box("box", ControlBox{0, 0, 100, 50}, QBColor(15));
    EXPECT_TRUE(box.takeDirty().isEmpty());
    box.canvas().Line(10, 10, 20, 10, QBColor(0)); // width 1: x 10..20, y 10
    LineObject* line = box.addLine(QBColor(0), 2, 0);
    line->setEnds(90, 40, 130, 45); // old place at the origin, new one beyond the right edge
    const PixelRect dirty = box.takeDirty();
    EXPECT_EQ(dirty, (PixelRect{0, 0, 100, 48}));
    EXPECT_TRUE(box.takeDirty().isEmpty());
    line->setVisible(false);
    EXPECT_EQ(box.takeDirty(), (PixelRect{87, 37, 100, 48})) << "hiding repaints its place";
}

// Parking moves both x ends to 1000, beyond gamen's right edge, and keeps both y values; a
// line with only one end there is not parked.
TEST(LineObjects, ParkingPutsBothXEndsAt1000AndKeepsTheYValues)
{
    PictureBox box("box", ControlBox{0, 0, 100, 50}, QBColor(15));
    LineObject* line = box.addLine(QBColor(0), 4, 0);
    line->setEnds(10, 20, 30, 40);
    EXPECT_FALSE(line->isParked());
    line->park();
    EXPECT_TRUE(line->isParked());
    EXPECT_EQ(line->X1(), 1000);
    EXPECT_EQ(line->Y1(), 20);
    EXPECT_EQ(line->X2(), 1000);
    EXPECT_EQ(line->Y2(), 40);
    line->setX2(30);
    EXPECT_FALSE(line->isParked()) << "only X1 is beyond the edge";
}

namespace {

// A text engine of fixed cells, 10 px per byte and 20 px a line, that records what it is asked
// to draw and marks the cell box it draws in: any front end's renderer fits the same interface.
class CellText : public TextRenderer {
public:
    PrintedText draw(const Bitmap& target, double x, double y, std::string_view text,
                     const FontSpec&, Rgb colour) const override
    {
        drawn.push_back({std::string(text), x, y});
        const PixelRect box{int(x), int(y), int(x) + 10 * int(text.size()), int(y) + 20};
        target.bits[std::size_t(box.top) * std::size_t(target.width) + std::size_t(box.left)] =
            colour;
        return {box, 20};
    }
    int textWidth(const FontSpec&, std::string_view text) const override
    {
        return 10 * int(text.size());
    }
    TextSize captionSize(const FontSpec&, std::string_view caption) const override
    {
        return {10 * int(caption.size()) + 1, 21};
    }
    double lineHeight(const FontSpec&) const override { return 20; }

    struct Call {
        std::string text;
        double x, y;
    };
    mutable std::vector<Call> drawn;
};

} // namespace

TEST(Labels, AutoSizeFitsTheBoxToTheCaptionAndReportsIt)
{
    const CellText text;
    Label sized(text, "Label", -1, ControlBox{5, 6, 1, 1}, "abc", {0, 0, FontSpec{}, true});
    Label fixed(text, "Label", -1, ControlBox{5, 6, 1, 1}, "abc", {0, 0, FontSpec{}, false});
    EXPECT_EQ(sized.box(), (ControlBox{5, 6, 31, 21}));
    EXPECT_EQ(fixed.box(), (ControlBox{5, 6, 1, 1}));
    sized.takeChanged();
    const ControlState before = sized.state();
    sized.setCaption("abcde");
    EXPECT_EQ(sized.box(), (ControlBox{5, 6, 51, 21}));
    EXPECT_TRUE(sized.takeChanged());
    EXPECT_EQ(sized.state().caption, "abcde");
    EXPECT_NE(sized.state().box, before.box) << "the box is part of the state reported";
    sized.setCaption("abcde");
    EXPECT_FALSE(sized.takeChanged()) << "the same caption again changes nothing";
}

TEST(Canvas, PrintDrawsTheNumberThroughTheRendererAndMovesToTheNextLine)
{
    const CellText text;
    PixelCanvas canvas(100, 50, QBColor(15));
    std::vector<PixelRect> changed;
    canvas.setChangeListener([&](const PixelRect& r) { changed.push_back(r); });
    canvas.setTextRenderer(&text);
    canvas.setForeColor(QBColor(12));
    canvas.CurrentX = 70;
    canvas.CurrentY = 5;
    canvas.Print(42);
    canvas.Print(-7);
    ASSERT_EQ(text.drawn.size(), 2u);
    EXPECT_EQ(text.drawn[0].text, " 42");
    EXPECT_EQ(text.drawn[0].x, 70);
    EXPECT_EQ(text.drawn[1].text, "-7");
    EXPECT_EQ(text.drawn[1].x, 0);
    EXPECT_EQ(text.drawn[1].y, 25);
    EXPECT_EQ(canvas.pixel(70, 5), QBColor(12));
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0], (PixelRect{70, 5, 100, 25})) << "clipped to the bitmap";
    EXPECT_EQ(canvas.CurrentY, 45);
}

// The sum's font is narrowed by the measured width only when it does not fit.
TEST(Fonts, NarrowedToFitStretchesByTheMeasuredWidth)
{
    const CellText text;
    EXPECT_EQ(narrowedToFit(FontSpec{}, "12345", 50, text).stretch, 100);
    EXPECT_EQ(narrowedToFit(FontSpec{}, "12345", 40, text).stretch, 80);
    EXPECT_EQ(narrowedToFit(FontSpec{}, "12345", 10, text).stretch, 50) << "never below half";
}
