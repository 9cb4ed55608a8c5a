#pragma once

#include "tests/form/form_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The result table's columns as the tests write them, and where their numbers are printed.

struct Column {
    int outer;
    int inner;
    int sum;
};

using Columns = std::vector<Column>;

// Column k's three numbers, at the text positions of the table: the counts at x = 70k + 160
// (y 20 and 70), the sum 20 px further left (y 120).
struct PrintedNumber {
    int value;
    Point at;
};

inline std::vector<PrintedNumber> numbersOf(const Columns& columns)
{
    std::vector<PrintedNumber> numbers;
    for (int k = 0; k < int(columns.size()); ++k) {
        const Column& c = columns[std::size_t(k)];
        numbers.push_back({c.outer, {70 * k + 160, 20}});
        numbers.push_back({c.inner, {70 * k + 160, 70}});
        numbers.push_back({c.sum, {70 * k + 140, 120}});
    }
    return numbers;
}

// What hyo must hold with just these columns on it: a blank canvas with each number printed in
// hyo's font at its place.
inline PixelCanvas printedTable(const Form1& form, const Columns& columns)
{
    const PixelCanvas& hyo = form.hyo->canvas();
    PixelCanvas expected(hyo.width(), hyo.height(), QBColor(15));
    expected.setFont(hyo.font());
    expected.setTextRenderer(&testText());
    for (const PrintedNumber& n : numbersOf(columns)) {
        expected.CurrentX = float(n.at.x);
        expected.CurrentY = float(n.at.y);
        expected.Print(std::int16_t(n.value));
    }
    return expected;
}

// The columns recorded and the buttons, which follow the count: 記録 while fewer than 12,
// 全消去 and 戻る while there is at least one.
inline void expectColumns(const Form1& form, const Columns& columns, const std::string& where)
{
    const int count = int(columns.size());
    ASSERT_EQ(form.resultTable.count(), count) << where;
    for (int k = 0; k < count; ++k) {
        const ResultRecord& r = form.resultTable.records()[std::size_t(k)];
        const Column& c = columns[std::size_t(k)];
        EXPECT_EQ(r.outerSides, c.outer) << where << ", column " << k;
        EXPECT_EQ(r.innerSides, c.inner) << where << ", column " << k;
        EXPECT_EQ(r.angleSum, c.sum) << where << ", column " << k;
    }
    EXPECT_EQ(form.recordButton->Enabled(), count < 12) << where << ": 記録";
    EXPECT_EQ(form.clearTableButton->Enabled(), count > 0) << where << ": 全消去";
    EXPECT_EQ(form.takeBackButton->Enabled(), count > 0) << where << ": 戻る";
}

inline const Column quadTri{4, 3, 1260};
inline const Column pentTri{5, 3, 1440};
inline const Column pentQuad{5, 4, 1620};
inline const Column hexTri{6, 3, 1620};
