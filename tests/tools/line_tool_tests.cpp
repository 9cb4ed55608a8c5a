#include "tools/line_tool.h"

#include "canvas/rgb.h"
#include "widgets/picture_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Seven parked lines on a box and seven unticked boxes whose Click tells the tool, as the form's
// handler does.
struct Slots {
    PictureBox gamen{"gamen", ControlBox{0, 0, 846, 462}, QBColor(15)};
    ControlArray<LineObject> lines;
    ControlArray<CheckBox> boxes;
    std::vector<std::unique_ptr<CheckBox>> owned;
    LineTool tool{{lines, boxes}};

    Slots()
    {
        for (int i = 0; i < kLineSlotCount; ++i) {
            LineObject* line = gamen.addLine(QBColor(0), 4, 0);
            line->park();
            lines.add(line);
            owned.push_back(std::make_unique<CheckBox>("Check1", i, ControlBox{}, "", FontSpec{}));
            boxes.add(owned.back().get());
            boxes(i)->onClick([this, i] { tool.boxChanged(i); });
        }
    }
};

} // namespace

// The drag holds its slot from the press to the release and no longer; the release leaves the
// line with its box ticked and moves on to the next free slot.
TEST(LineTool, ADragExistsOnlyFromPressToRelease)
{
    Slots s;
    s.tool.setColour(PaletteIndex{9});
    s.tool.chooseFreeSlot();
    EXPECT_FALSE(s.tool.dragSlot());
    s.tool.move(50, 50);
    EXPECT_TRUE(s.lines(0)->isParked()) << "a move without a press lays nothing";

    s.tool.press(10, 20);
    ASSERT_EQ(s.tool.dragSlot(), LineSlot::numbered(1));
    s.tool.move(30, 40);
    EXPECT_EQ(s.lines(0)->BorderColor(), QBColor(9));
    EXPECT_EQ(s.lines(0)->X2(), 30);
    EXPECT_EQ(s.boxes(0)->Value(), 0) << "the box is ticked at the release";

    s.tool.release(70, 80);
    EXPECT_FALSE(s.tool.dragSlot());
    EXPECT_EQ(s.boxes(0)->Value(), 1);
    EXPECT_EQ(s.lines(0)->X1(), 10);
    EXPECT_EQ(s.lines(0)->Y2(), 80);
    EXPECT_EQ(s.tool.nextSlot(), LineSlot::numbered(2));

    s.tool.release(90, 90);
    s.tool.move(90, 90);
    EXPECT_EQ(s.lines(0)->X2(), 70) << "a second release or a later move leaves the line";
    EXPECT_TRUE(s.lines(1)->isParked());
}

// The tool learns the used slots from the boxes: a box ticked by hand is skipped, an unticked
// one parks its line and is free again; with every box ticked there is no slot and a press
// lays nothing.
TEST(LineTool, TheBoxesChangesDecideWhichSlotsAreFree)
{
    Slots s;
    s.tool.chooseFreeSlot();
    s.tool.press(10, 10);
    s.tool.release(20, 20);
    s.boxes(1)->click(); // by hand, over a parked line
    s.tool.chooseFreeSlot();
    EXPECT_EQ(s.tool.nextSlot(), LineSlot::numbered(3));

    s.boxes(0)->click();
    EXPECT_TRUE(s.lines(0)->isParked());
    s.tool.chooseFreeSlot();
    EXPECT_EQ(s.tool.nextSlot(), LineSlot::numbered(1));

    for (int i = 0; i < kLineSlotCount; ++i)
        s.boxes(i)->setValue(1);
    s.tool.chooseFreeSlot();
    EXPECT_EQ(s.tool.nextSlot(), std::nullopt);
    s.tool.press(10, 10);
    EXPECT_FALSE(s.tool.dragSlot());
    for (int i = 0; i < kLineSlotCount; ++i)
        EXPECT_TRUE(s.lines(i)->isParked()) << i;
}

// Dropping the drag (a reset, a snapshot brought back) ticks nothing and leaves the slot free.
TEST(LineTool, ADroppedDragTicksNothing)
{
    Slots s;
    s.tool.chooseFreeSlot();
    s.tool.press(10, 10);
    s.tool.dropDrag();
    EXPECT_FALSE(s.tool.dragSlot());
    s.tool.release(40, 40);
    EXPECT_EQ(s.boxes(0)->Value(), 0);
    EXPECT_EQ(s.lines(0)->X2(), 10);
    s.tool.chooseFreeSlot();
    EXPECT_EQ(s.tool.nextSlot(), LineSlot::numbered(1));
}
