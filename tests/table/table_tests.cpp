#include "table/result_record.h"
#include "table/table_print.h"

#include "tests/support/block_text_renderer.h"
#include "tests/support/canvas_probes.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(CaptionNumber, ReadsTheNumberAfterTheLeadingBlanks)
{
    const struct {
        const char* name;
        const char* caption;
        int value;
    } cases[] = {
        {"the sum caption with its sign blank", " 1260", 1260},
        {"the largest sum", " 2700", 2700},
        {"no blank", "1440", 1440},
        {"several blanks", "   1620", 1620},
        {"text after the number is ignored", " 1800度", 1800},
        {"a negative number", " -5", -5},
        {"a half rounds to the even neighbour below", "12.5", 12},
        {"a half rounds to the even neighbour above", "13.5", 14},
        {"empty", "", 0},
        {"blanks only", "   ", 0},
        {"no number", " abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(captionNumber(c.caption), c.value) << c.name;
}

namespace {

constexpr Rgb kWhite = 0xFFFFFFFF;

// A canvas of the table's size with the table's font size.
PixelCanvas blankTable()
{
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
        const float x = float(70 * c.k);
        printAt(expected, x + 160, 20, c.record.outerSides);
        printAt(expected, x + 160, 70, c.record.innerSides);
        printAt(expected, x + 140, 120, c.record.angleSum);
        EXPECT_FALSE(std::all_of(table.bits(), table.bits() + table.width() * table.height(),
                                 [](Rgb p) { return p == kWhite; }))
            << c.name << ": something is printed";
        EXPECT_TRUE(samePixels(table, expected)) << c.name;
    }
}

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
