#include "model/figure_state.h"
#include "table/result_record.h"
#include "table/result_table.h"
#include "table/table_print.h"

#include "tests/support/block_text_renderer.h"
#include "tests/support/canvas_probes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

namespace {

constexpr Rgb kWhite = 0xFFFFFFFF;

// A canvas of the table's size with the table's font size.
PixelCanvas blankTable()
{
    // The canvas gets only the renderer's address and is then returned, so the renderer has to
    // outlive this call.
    static const BlockTextRenderer text;
    PixelCanvas canvas(1009, 161, kWhite);
    canvas.setFont(FontSpec{{}, 27});
    canvas.setTextRenderer(&text);
    return canvas;
}

void printAt(PixelCanvas& canvas, float x, float y, std::int16_t value)
{
    canvas.CurrentX = x;
    canvas.CurrentY = y;
    canvas.Print(value);
}

} // namespace

// Column k: both counts at x = 70k + 160, on y 20 and 70; the sum at x = 70k + 140, y 120.
TEST(PrintColumn, PrintsTheRecordsNumbersAtTheColumnsPlaces)
{
    const struct {
        const char* name;
        int k;
        ResultRecord record;
    } cases[] = {
        {"column 0", 0, {4, 3, 1260}},
        {"column 1", 1, {5, 7, 2160}},
        {"column 11, the last", 11, {8, 7, 2700}},
    };
    for (const auto& c : cases) {
        PixelCanvas table = blankTable();
        printColumn(table, c.record, c.k);
        PixelCanvas expected = blankTable();
        // For column 11 this is 770, which puts the counts at 930 and the sum at 910.
        const float x = float(70 * c.k);
        printAt(expected, x + 160, 20, c.record.outerSides);
        printAt(expected, x + 160, 70, c.record.innerSides);
        printAt(expected, x + 140, 120, c.record.angleSum);
        // Two blank tables would also compare equal.
        EXPECT_FALSE(std::all_of(table.bits(), table.bits() + table.width() * table.height(),
                                 [](Rgb p) { return p == kWhite; }))
            << c.name << ": something is printed";
        EXPECT_TRUE(samePixels(table, expected)) << c.name;
    }
}

// Fails if printing column 1 clears or moves what column 0 holds.
TEST(PrintColumn, LeavesWhatIsAlreadyOnTheTable)
{
    PixelCanvas table = blankTable();
    printColumn(table, {4, 3, 1260}, 0);
    printColumn(table, {6, 5, 1980}, 1);
    PixelCanvas expected = blankTable();
    printAt(expected, 160, 20, 4);
    printAt(expected, 160, 70, 3);
    printAt(expected, 140, 120, 1260);
    printAt(expected, 230, 20, 6);
    printAt(expected, 230, 70, 5);
    printAt(expected, 210, 120, 1980);
    EXPECT_TRUE(samePixels(table, expected));
}

namespace {

// The table's canvas, as the window gives it.
struct Sheet : TableSheet {
    PixelCanvas canvas = blankTable();
    PixelCanvas& tableSheet() override { return canvas; }
};

FigureState counts(int outer, int inner)
{
    FigureState figure;
    figure.outerCount = std::int16_t(outer);
    figure.innerCount = std::int16_t(inner);
    return figure;
}

} // namespace

// Each column holds the figure's counts and the sum of its angles, printed at its place; a
// thirteenth finds the table full and neither prints nor counts.
TEST(ResultTable, RecordsTheFiguresCountsAndAngleSumUntilFull)
{
    Sheet sheet;
    ResultTable table(sheet);
    PixelCanvas expected = blankTable();
    EXPECT_TRUE(table.empty());
    for (int k = 0; k < kMaxColumns; ++k) {
        const int outer = 4 + k % 5, inner = 3 + k % 5;
        const ResultRecord* record = table.record(counts(outer, inner));
        ASSERT_NE(record, nullptr) << k;
        EXPECT_EQ(record->outerSides, outer);
        EXPECT_EQ(record->innerSides, inner);
        EXPECT_EQ(record->angleSum, (outer + inner) * 180);
        printColumn(expected, *record, k);
    }
    EXPECT_TRUE(table.full());
    EXPECT_EQ(table.record(counts(8, 7)), nullptr);
    EXPECT_EQ(table.count(), kMaxColumns);
    EXPECT_EQ(table.records()[kMaxColumns].outerSides, 0) << "nothing past the last column";
    EXPECT_TRUE(samePixels(sheet.canvas, expected));
}

// Taking back wipes the whole canvas, a note on it too, and prints the columns left; on an
// empty table it leaves the note.
TEST(ResultTable, TakingBackPrintsTheColumnsLeftOnAWipedCanvas)
{
    Sheet sheet;
    ResultTable table(sheet);
    table.record(counts(4, 3));
    table.record(counts(6, 5));
    sheet.canvas.Line(600, 20, 700, 90, 0xFF000000); // a note
    table.takeBack();
    PixelCanvas expected = blankTable();
    printColumn(expected, {4, 3, 1260}, 0);
    EXPECT_EQ(table.count(), 1);
    EXPECT_TRUE(samePixels(sheet.canvas, expected));

    table.takeBack();
    EXPECT_TRUE(table.empty());
    sheet.canvas.Line(600, 20, 700, 90, 0xFF000000);
    const PixelCanvas noted = sheet.canvas;
    table.takeBack();
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(samePixels(sheet.canvas, noted)) << "an empty table keeps its note";
}

// Restored columns are held as they are, without printing (the canvas comes back with them),
// and never more than the table holds.
TEST(ResultTable, RestoresColumnsWithoutPrinting)
{
    Sheet sheet;
    ResultTable table(sheet);
    table.record(counts(8, 7));
    const std::vector<ResultRecord> columns(kMaxColumns + 2, ResultRecord{5, 4, 1620});
    table.restore(std::span(columns).first(2));
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.records()[1].angleSum, 1620);
    PixelCanvas expected = blankTable();
    printColumn(expected, {8, 7, 2700}, 0);
    EXPECT_TRUE(samePixels(sheet.canvas, expected)) << "the canvas is not touched";

    table.restore(columns);
    EXPECT_TRUE(table.full());
    EXPECT_EQ(table.records()[kMaxColumns].outerSides, 0);
}
