#include "tests/form/result_table_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

// The sequences of 記録, 戻る and 全消去 are lessons (tests/lessons/result-table.lesson).

TEST(ResultTable, TwelveColumnsFillItAndDisableRecording)
{
    Form1 form(testText());
    // Twelve different cases: the outer figure up to the octagon, the inner one up to the
    // heptagon, then the outer one down again.
    Columns recorded;
    for (int k = 0; k < 12; ++k) {
        const int n = form.figure.outerCount;
        const int m = form.figure.innerCount;
        form.recordButton->click();
        recorded.push_back({n, m, (n + m) * 180});
        expectColumns(form, recorded, "record " + std::to_string(k));
        CommandButton* next = k < 4   ? form.outerSidesButtons(0)
                              : k < 8 ? form.innerSidesButtons(0)
                                      : form.outerSidesButtons(1);
        (next)->click();
    }
    ASSERT_EQ(recorded.back().outer, 5) << "the case walk itself";
    ASSERT_FALSE(form.recordButton->Enabled());

    const PixelCanvas full = printedTable(form, recorded);
    EXPECT_TRUE(samePixels(form.hyo->canvas(), full)) << differences(form.hyo->canvas(), full);

    form.recordButton->click(); // disabled: no thirteenth column
    expectColumns(form, recorded, "a click on the disabled 記録");
    EXPECT_EQ(form.resultTable.records()[12].outerSides, 0) << "slot 12 is never written";
    EXPECT_EQ(form.resultTable.records()[12].angleSum, 0);
    EXPECT_TRUE(samePixels(form.hyo->canvas(), full)) << differences(form.hyo->canvas(), full);

    form.takeBackButton->click();
    recorded.pop_back();
    expectColumns(form, recorded, "take-back from twelve");
    const PixelCanvas eleven = printedTable(form, recorded);
    EXPECT_TRUE(samePixels(form.hyo->canvas(), eleven)) << differences(form.hyo->canvas(), eleven);
}

// 記録 over notes written across the columns: the digits are printed, and the printing touches
// nothing outside the boxes its texts occupy (from the print positions and the font's metrics)
// nor, inside them, anything but the digits' own ink.
TEST(ResultTable, RecordingOverNotesKeepsTheNotesAroundTheDigits)
{
    Form1 form(testText());
    form.memoButton->click();
    form.penColourOptions(4)->click(); // thick red
    for (const int y : {24, 30, 76, 126, 133})
        drag(form.hyo, {{130, y}, {200, y}, {290, y}});
    for (const int x : {163, 168, 185, 233, 240})
        drag(form.hyo, {{x, 5}, {x, 80}, {x, 155}});
    const PixelCanvas noted = form.hyo->canvas();

    form.recordButton->click();
    form.outerSidesButtons(0)->click();
    form.recordButton->click();
    const Columns columns{quadTri, pentTri};
    expectColumns(form, columns, "two columns over the notes");

    const PixelCanvas& hyo = form.hyo->canvas();
    const PixelCanvas printed = printedTable(form, columns);
    const TextRenderer& text = testText();
    std::vector<PixelRect> boxes;
    for (const PrintedNumber& n : numbersOf(columns)) {
        std::string printedText(1, ' '); // the sign place
        printedText += std::to_string(n.value);
        const int width = text.textWidth(hyo.font(), printedText);
        const int height = int(std::ceil(text.lineHeight(hyo.font())));
        boxes.push_back({n.at.x, n.at.y, n.at.x + width, n.at.y + height});
    }
    int outside = 0, notInk = 0, missing = 0, keptInBoxes = 0;
    for (int y = 0; y < hyo.height(); ++y) {
        for (int x = 0; x < hyo.width(); ++x) {
            const bool ink = !isWhite(printed.pixel(x, y));
            missing += ink && hyo.pixel(x, y) != printed.pixel(x, y);
            if (hyo.pixel(x, y) == noted.pixel(x, y)) {
                keptInBoxes += !ink && noted.pixel(x, y) == QBColor(12);
                continue;
            }
            const bool inBox = std::any_of(boxes.begin(), boxes.end(), [&](const PixelRect& b) {
                return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
            });
            outside += !inBox;
            notInk += inBox && !ink;
        }
    }
    EXPECT_EQ(missing, 0) << "ink of the digits not on hyo";
    EXPECT_EQ(outside, 0) << "pixels changed outside the printed texts' boxes";
    EXPECT_EQ(notInk, 0) << "pixels changed within them that are not the digits' ink";
    EXPECT_GT(keptInBoxes, 1000) << "the notes between and around the digits";
}
