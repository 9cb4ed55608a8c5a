#include "form/snapshot_bytes.h"
#include "form/snapshot_format.h"
#include "tests/form/form_test_support.h"
#include "widgets/shown_copy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A snapshot brings back everything the user sees, and whatever follows from it (the next
// stroke's colour and width, the next line's slot); a damaged or invalid one changes nothing.
namespace {

// Two columns (the second for 5 and 3 sides), blue notes on both boxes with an eraser's mark in
// each, a blue line and a red one, the grid; the thick eraser left on, its cursors shown.
void richLesson(Form1& form)
{
    form.recordButton->click();
    form.outerSidesButtons(0)->click();
    form.recordButton->click();
    form.memoButton->click();
    form.penColourOptions(6)->click();
    drag(form.gamen, {{100, 30}, {300, 30}, {300, 120}});
    drag(form.hyo, {{600, 140}, {800, 140}});
    form.penColourOptions(7)->click();
    drag(form.gamen, {{150, 30}, {250, 30}});
    drag(form.hyo, {{650, 140}, {750, 140}});
    form.lineToolButton->click();
    form.lineColourOptions(2)->click();
    drag(form.gamen, {{60, 400}, {500, 90}});
    form.lineColourOptions(0)->click();
    drag(form.gamen, {{700, 40}, {200, 300}});
    form.gridButton->click();
    form.memoButton->click();
    form.penColourOptions(3)->click();
    hover(form.gamen, {420, 200});
    hover(form.hyo, {300, 60});
    form.nonClearBox->click();
}

// The line tool left on with its third slot next, the table full, the first line taken away.
void fullTableWithTheLineToolOn(Form1& form)
{
    for (int k = 0; k < kMaxColumns; ++k) {
        form.innerSidesButtons(k % 2)->click();
        form.recordButton->click();
    }
    form.lineToolButton->click();
    form.lineColourOptions(4)->click();
    drag(form.gamen, {{10, 10}, {800, 450}});
    drag(form.gamen, {{10, 450}, {800, 10}});
    form.lineBoxes(0)->click();
}

// Notes over all of gamen and hyo, every pen colour and width by turns (no eraser), a row every
// 7 pixels: far more than a lesson writes.
void denseNotes(Form1& form)
{
    const int pens[] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11};
    form.memoButton->click();
    for (int y = 2, i = 0; y < 460; y += 7, ++i) {
        form.penColourOptions(pens[i % 10])->click();
        drag(form.gamen, {{0, y}, {845, y + 3}});
        if (y < 160)
            drag(form.hyo, {{0, y}, {1008, y + 2}});
    }
}

// What a user sees of the form and what decides the next input's effect.
struct Seen {
    std::vector<ControlState> controls;
    PixelCanvas gamen, hyo;
    Tool tool;
    PaletteIndex penColor, lineColor;
    std::optional<LineSlot> lineSlot;
    bool gridShown;
    std::vector<ResultRecord> records;
    int gamenWidth, hyoWidth;

    explicit Seen(Form1& form)
        : gamen(composedBox(*form.gamen)), hyo(composedBox(*form.hyo)), tool(form.tool.active),
          penColor(form.pen.colour()), lineColor(form.lineTool.colour()),
          lineSlot(form.lineTool.nextSlot()), gridShown(form.tool.gridShown),
          records(form.resultTable.records().begin(),
                  form.resultTable.records().begin() + form.resultTable.count()),
          gamenWidth(form.gamen->canvas().DrawWidth()), hyoWidth(form.hyo->canvas().DrawWidth())
    {
        for (const Control* control : form.controls())
            controls.push_back(control->state());
    }
};

void expectSame(const Seen& a, const Seen& b)
{
    ASSERT_EQ(a.controls.size(), b.controls.size());
    for (std::size_t i = 0; i < a.controls.size(); ++i)
        EXPECT_EQ(a.controls[i], b.controls[i]) << "control " << i;
    EXPECT_TRUE(samePixels(a.gamen, b.gamen)) << "gamen";
    EXPECT_TRUE(samePixels(a.hyo, b.hyo)) << "hyo";
    EXPECT_EQ(a.tool, b.tool);
    EXPECT_EQ(a.penColor, b.penColor);
    EXPECT_EQ(a.lineColor, b.lineColor);
    EXPECT_EQ(a.lineSlot, b.lineSlot);
    EXPECT_EQ(a.gridShown, b.gridShown);
    ASSERT_EQ(a.records.size(), b.records.size());
    for (std::size_t k = 0; k < a.records.size(); ++k) {
        EXPECT_EQ(a.records[k].outerSides, b.records[k].outerSides);
        EXPECT_EQ(a.records[k].innerSides, b.records[k].innerSides);
        EXPECT_EQ(a.records[k].angleSum, b.records[k].angleSum);
    }
    EXPECT_EQ(a.gamenWidth, b.gamenWidth);
    EXPECT_EQ(a.hyoWidth, b.hyoWidth);
}

// The next inputs of a lesson: a stroke on each box, a line, a column, 戻る.
void goOn(Form1& form)
{
    drag(form.gamen, {{400, 200}, {600, 260}});
    drag(form.hyo, {{400, 100}, {500, 30}});
    form.lineToolButton->click();
    drag(form.gamen, {{30, 200}, {700, 400}});
    form.recordButton->click();
    form.takeBackButton->click();
    form.memoButton->click();
    drag(form.gamen, {{420, 100}, {200, 100}});
}

struct Lesson {
    const char* name;
    std::function<void(Form1&)> play;
};

class RoundTrip : public testing::TestWithParam<Lesson> {};

TEST_P(RoundTrip, BringsBackWhatIsSeenAndWhatTheNextInputsDo)
{
    Form1 taught(testText());
    GetParam().play(taught);
    taught.takeUpdate();
    const std::string snapshot = taught.takeSnapshot();
    // sessionStorage holds about 5 MB; a snapshot must leave room to spare.
    EXPECT_LT(snapshot.size(), 1'000'000u);
    RecordProperty("snapshotBytes", int(snapshot.size()));

    Form1 reloaded(testText());
    reloaded.takeUpdate();
    const std::optional<Update> update = reloaded.restoreSnapshot(snapshot);
    ASSERT_TRUE(update);
    ASSERT_EQ(update->boxes.size(), 2u);
    for (const Update::BoxChange& changed : update->boxes) {
        const PictureBox* box = reloaded.boxes().at(std::size_t(changed.box.index));
        EXPECT_EQ(changed.area, (PixelRect{0, 0, box->width(), box->height()}))
            << box->name() << " shows all of itself again";
    }
    EXPECT_TRUE(reloaded.takeUpdate().empty()) << "one input, one update";
    expectSame(Seen(taught), Seen(reloaded));
    EXPECT_EQ(reloaded.takeSnapshot(), snapshot);

    goOn(taught);
    goOn(reloaded);
    expectSame(Seen(taught), Seen(reloaded));
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, RoundTrip,
    testing::Values(Lesson{"startUp", [](Form1&) {}}, Lesson{"richLesson", richLesson},
                    Lesson{"fullTableWithTheLineToolOn", fullTableWithTheLineToolOn},
                    Lesson{"denseNotes", denseNotes}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Snapshot, AStrokeInProgressIsNotInIt)
{
    Form1 taught(testText());
    taught.memoButton->click();
    press(taught.gamen, 1, {100, 100});
    moveTo(taught.gamen, {200, 100});
    Form1 reloaded(testText());
    ASSERT_TRUE(reloaded.restoreSnapshot(taught.takeSnapshot()));
    EXPECT_FALSE(reloaded.pen.drawing());
    const Rgb before = reloaded.gamen->canvas().pixel(300, 100);
    moveTo(reloaded.gamen, {300, 100});
    EXPECT_EQ(reloaded.gamen->canvas().pixel(300, 100), before) << "no stroke goes on";
    release(taught.gamen, 1, {200, 100});
}

// The snapshot's bytes changed by `change`, with the checksum made right again: a snapshot
// damaged only in what it says.
std::string rewritten(const std::string& snapshot, const std::function<void(std::string&)>& change)
{
    std::string bytes = *fromBase64(snapshot);
    bytes.resize(bytes.size() - 4);
    change(bytes);
    ByteWriter sum;
    sum.u32(crc32(bytes));
    return toBase64(bytes + sum.bytes());
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
};

class DamagedSnapshot : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSnapshot, LeavesTheFormAtStartUp)
{
    Form1 taught(testText());
    richLesson(taught);
    const std::string damaged = GetParam().apply(taught.takeSnapshot());

    Form1 reloaded(testText());
    reloaded.takeUpdate();
    EXPECT_FALSE(reloaded.restoreSnapshot(damaged));
    EXPECT_TRUE(reloaded.takeUpdate().empty());
    Form1 fresh(testText());
    expectSame(Seen(fresh), Seen(reloaded));
}

// After the magic "PA" come the version and the outer count; the line boxes' ticks follow the
// table, the tool, its colours, slot, grid and option.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSnapshot,
    testing::Values(
        Damage{"empty", [](const std::string&) { return std::string(); }},
        Damage{"truncated", [](const std::string& s) { return s.substr(0, s.size() / 8 * 4); }},
        Damage{"cutByOneGroup", [](const std::string& s) { return s.substr(0, s.size() - 4); }},
        Damage{"flippedCharacter",
               [](const std::string& s) {
                   std::string d = s;
                   d[d.size() / 3] = d[d.size() / 3] == 'A' ? 'B' : 'A';
                   return d;
               }},
        Damage{"notBase64",
               [](const std::string& s) {
                   std::string d = s;
                   d[0] = '#';
                   return d;
               }},
        Damage{"otherVersion",
               [](const std::string& s) { return rewritten(s, [](std::string& b) { ++b[2]; }); }},
        Damage{"outerCountOutOfRange",
               [](const std::string& s) { return rewritten(s, [](std::string& b) { b[3] = 9; }); }},
        Damage{"bytesLeftOver",
               [](const std::string& s) {
                   return rewritten(s, [](std::string& b) { b.push_back(0); });
               }},
        Damage{"bitmapOneRunShort",
               [](const std::string& s) {
                   // hyo's last run is the two bytes before its pen-notes flag, the last
                   // byte: its length goes one pixel down.
                   return rewritten(s, [](std::string& b) {
                       const std::size_t length = b.size() - 3;
                       if (b[length] == 0)
                           b.erase(length, 2);
                       else
                           --b[length];
                   });
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Snapshot, OfAFormOfAnotherSizeIsRejected)
{
    Form1 form(testText());
    richLesson(form);
    const std::string snapshot = form.takeSnapshot();
    const SnapshotShape shape{form.gamen->width(), form.gamen->height(), form.hyo->width(),
                              form.hyo->height(), 17};
    EXPECT_TRUE(decodeSnapshot(snapshot, shape));
    SnapshotShape taller = shape;
    ++taller.gamenHeight;
    EXPECT_FALSE(decodeSnapshot(snapshot, taller));
    SnapshotShape fewerOptions = shape;
    fewerOptions.optionCount = 3; // the eraser, option 3, is selected
    EXPECT_FALSE(decodeSnapshot(snapshot, fewerOptions));
}

} // namespace
