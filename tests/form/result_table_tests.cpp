#include "tests/form/form_test_support.h"

#include "desktop/form1_window.h"

#include <QApplication>
#include <QTest>

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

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
    QPoint at;
};

std::vector<PrintedNumber> numbersOf(const Columns& columns)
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
PixelCanvas printedTable(const Form1& form, const Columns& columns)
{
    const PixelCanvas& hyo = form.hyo->canvas();
    PixelCanvas expected(hyo.width(), hyo.height(), QBColor(15));
    expected.setFont(hyo.font());
    expected.setTextRenderer(&testText());
    for (const PrintedNumber& n : numbersOf(columns)) {
        expected.CurrentX = float(n.at.x());
        expected.CurrentY = float(n.at.y());
        expected.Print(std::int16_t(n.value));
    }
    return expected;
}

// How many pixels differ and where the first one is, for a failure message.
std::string differences(const PixelCanvas& actual, const PixelCanvas& expected)
{
    int count = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    std::ostringstream out;
    out << count << " pixels differ";
    if (count > 0)
        out << ", the first at (" << firstX << ", " << firstY << ")";
    return out.str();
}

enum class Step {
    Record,
    TakeBack,
    Clear,
    RightPressOnHyo,
    LeftPressOnHyo,
    NoteOnHyo, // a left drag on hyo, a red note with the pen on
    OuterPlus,
    InnerPlus,
    PenOn,
    LineToolOn,
};

const QPoint noteStart(600, 90);
const QPoint noteEnd(700, 90);

void perform(Form1& form, Step step)
{
    switch (step) {
    case Step::Record:
        form.Command8->click();
        break;
    case Step::TakeBack:
        form.Command10->click();
        break;
    case Step::Clear:
        form.Command9->click();
        break;
    case Step::RightPressOnHyo:
        clickAt(form.hyo, 2, QPoint(800, 40));
        break;
    case Step::LeftPressOnHyo:
        clickAt(form.hyo, 1, QPoint(170, 30));
        break;
    case Step::NoteOnHyo:
        drag(form.hyo, {noteStart, QPoint(650, 90), noteEnd});
        break;
    case Step::OuterPlus:
        form.Command6(0)->click();
        break;
    case Step::InnerPlus:
        form.Command7(0)->click();
        break;
    case Step::PenOn:
        form.Command3->click();
        break;
    case Step::LineToolOn:
        form.Command5->click();
        break;
    }
}

// The columns recorded and the buttons, which follow the count: 記録 while fewer than 12,
// 全消去 and 戻る while there is at least one.
void expectColumns(const Form1& form, const Columns& columns, const std::string& where)
{
    const int count = int(columns.size());
    ASSERT_EQ(form.recordCount, count) << where;
    for (int k = 0; k < count; ++k) {
        const ResultRecord& r = form.records[std::size_t(k)];
        const Column& c = columns[std::size_t(k)];
        EXPECT_EQ(r.outerSides, c.outer) << where << ", column " << k;
        EXPECT_EQ(r.innerSides, c.inner) << where << ", column " << k;
        EXPECT_EQ(r.angleSum, c.sum) << where << ", column " << k;
    }
    EXPECT_EQ(form.Command8->Enabled(), count < 12) << where << ": 記録";
    EXPECT_EQ(form.Command9->Enabled(), count > 0) << where << ": 全消去";
    EXPECT_EQ(form.Command10->Enabled(), count > 0) << where << ": 戻る";
}

struct Then {
    Step step;
    Columns columns;        // the table after the step
    bool noteShown = false; // the pen note is on hyo besides the columns
};

struct Sequence {
    const char* name;
    std::vector<Then> steps;
};

const Column quadTri{4, 3, 1260};
const Column pentTri{5, 3, 1440};
const Column pentQuad{5, 4, 1620};
const Column hexTri{6, 3, 1620};

} // namespace

TEST(ResultTable, SequencesOfRecordTakeBackAndClear)
{
    using enum Step;
    const Sequence sequences[] = {
        {"recording the starting case prints column 0", {{Record, {quadTri}}}},
        {"taking back the last column leaves a blank table",
         {{Record, {quadTri}},
          {Record, {quadTri, quadTri}},
          {TakeBack, {quadTri}},
          {TakeBack, {}}}},
        {"a column keeps its counts when the figure changes and when it is reprinted",
         {{Record, {quadTri}},
          {OuterPlus, {quadTri}},
          {Record, {quadTri, pentTri}},
          {OuterPlus, {quadTri, pentTri}},
          {TakeBack, {quadTri}}}},
        {"recording after a take-back overwrites the removed slot",
         {{Record, {quadTri}},
          {OuterPlus, {quadTri}},
          {Record, {quadTri, pentTri}},
          {TakeBack, {quadTri}},
          {InnerPlus, {quadTri}},
          {Record, {quadTri, pentQuad}}}},
        {"clear removes every column and the next record is column 0 again",
         {{Record, {quadTri}},
          {OuterPlus, {quadTri}},
          {OuterPlus, {quadTri}},
          {Record, {quadTri, hexTri}},
          {Clear, {}},
          {Record, {hexTri}}}},
        {"a take-back wipes the pen notes and reprints the remaining columns",
         {{PenOn, {}},
          {Record, {quadTri}},
          {NoteOnHyo, {quadTri}, true},
          {Record, {quadTri, quadTri}, true},
          {TakeBack, {quadTri}}}},
        {"a clear wipes the pen notes",
         {{PenOn, {}}, {NoteOnHyo, {}, true}, {Record, {quadTri}, true}, {Clear, {}}}},
        {"a right press on hyo clears with no tool on",
         {{Record, {quadTri}}, {Record, {quadTri, quadTri}}, {RightPressOnHyo, {}}}},
        {"a right press on hyo clears with the pen on",
         {{PenOn, {}}, {Record, {quadTri}}, {NoteOnHyo, {quadTri}, true}, {RightPressOnHyo, {}}}},
        {"a right press on hyo clears with the line tool on",
         {{LineToolOn, {}}, {Record, {quadTri}}, {RightPressOnHyo, {}}}},
        {"a right press on an empty table leaves it empty", {{RightPressOnHyo, {}}}},
        {"a left press on hyo leaves the columns, with the pen on or off",
         {{Record, {quadTri}},
          {LeftPressOnHyo, {quadTri}},
          {PenOn, {quadTri}},
          {LeftPressOnHyo, {quadTri}}}},
    };
    for (const Sequence& sequence : sequences) {
        Form1 form(testText());
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const Then& then = sequence.steps[i];
            perform(form, then.step);
            const std::string where = std::string(sequence.name) + ", step " + std::to_string(i);
            expectColumns(form, then.columns, where);
            const PixelCanvas& hyo = form.hyo->canvas();
            if (then.noteShown) {
                EXPECT_EQ(hyo.pixel(650, 90), QBColor(12)) << where << ": the note is on hyo";
            } else {
                const PixelCanvas expected = printedTable(form, then.columns);
                EXPECT_TRUE(samePixels(hyo, expected))
                    << where << ": " << differences(hyo, expected);
            }
        }
    }
}

TEST(ResultTable, TwelveColumnsFillItAndDisableRecording)
{
    Form1 form(testText());
    // Twelve different cases: the outer figure up to the octagon, the inner one up to the
    // heptagon, then the outer one down again.
    Columns recorded;
    for (int k = 0; k < 12; ++k) {
        const int n = form.figure.outerCount;
        const int m = form.figure.innerCount;
        form.Command8->click();
        recorded.push_back({n, m, (n + m) * 180});
        expectColumns(form, recorded, "record " + std::to_string(k));
        CommandButton* next = k < 4   ? form.Command6(0)
                              : k < 8 ? form.Command7(0)
                                      : form.Command6(1);
        (next)->click();
    }
    ASSERT_EQ(recorded.back().outer, 5) << "the case walk itself";
    ASSERT_FALSE(form.Command8->Enabled());

    const PixelCanvas full = printedTable(form, recorded);
    EXPECT_TRUE(samePixels(form.hyo->canvas(), full)) << differences(form.hyo->canvas(), full);

    form.Command8->click(); // disabled: no thirteenth column
    expectColumns(form, recorded, "a click on the disabled 記録");
    EXPECT_EQ(form.records[12].outerSides, 0) << "slot 12 is never written";
    EXPECT_EQ(form.records[12].angleSum, 0);
    EXPECT_TRUE(samePixels(form.hyo->canvas(), full)) << differences(form.hyo->canvas(), full);

    form.Command10->click();
    recorded.pop_back();
    expectColumns(form, recorded, "take-back from twelve");
    const PixelCanvas eleven = printedTable(form, recorded);
    EXPECT_TRUE(samePixels(form.hyo->canvas(), eleven)) << differences(form.hyo->canvas(), eleven);
}

// Independent of how the digits look: each number's ink lies in the box its text occupies, and
// nothing else on hyo is inked. A four-digit sum's box fills its 70 px column, and with the
// margin for antialiased edges it overlaps the next one's, so the sign blank is checked where no
// box overlaps.
TEST(ResultTable, NumbersLieInTheirPrintBoxesAndNowhereElse)
{
    Form1 form(testText());
    for (int k = 0; k < 12; ++k)
        form.Command8->click();
    ASSERT_EQ(form.recordCount, 12);

    const PixelCanvas& hyo = form.hyo->canvas();
    const QFontMetrics metrics(toQFont(hyo.font()));
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    std::vector<QRect> boxes;
    for (const PrintedNumber& n : numbersOf(Columns(12, quadTri))) {
        const QString text = QLatin1Char(' ') + QString::number(n.value);
        boxes.emplace_back(n.at, QSize(metrics.horizontalAdvance(text) + 2, metrics.height()));
    }
    for (const QRect& box : boxes) {
        const bool overlapped = std::any_of(boxes.begin(), boxes.end(), [&](const QRect& other) {
            return other != box && other.intersects(box);
        });
        int ink = 0;
        int leftmost = box.right();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (isDark(hyo.pixel(x, y))) {
                    ++ink;
                    leftmost = std::min(leftmost, x);
                }
            }
        }
        EXPECT_GT(ink, 0) << "no ink at x " << box.x() << ", y " << box.y();
        if (!overlapped) {
            EXPECT_GE(leftmost, box.x() + blank / 2)
                << "the sign blank at x " << box.x() << ", y " << box.y();
        }
    }
    EXPECT_EQ(boxes.back().topLeft(), QPoint(910, 120)) << "column 11's sum";

    int stray = 0;
    for (int y = 0; y < hyo.height(); ++y) {
        for (int x = 0; x < hyo.width(); ++x) {
            const bool inBox = std::any_of(boxes.begin(), boxes.end(),
                                           [&](const QRect& b) { return b.contains(x, y); });
            if (!inBox && !isWhite(hyo.pixel(x, y)))
                ++stray;
        }
    }
    EXPECT_EQ(stray, 0) << "pixels inked outside every print box";
}

// Twelve columns of the widest sum, " 2700" (the octagon and the heptagon), must read as twelve
// numbers: each sum's ink lies inside its own column, x = 70k + 140 to 70k + 209, with at least
// 4 px of background before the next sum's ink. A sum's ink is what its record changes on hyo
// from y = 120 down, antialiased edges included; the columns print left to right, so the sum on
// the right is not there yet when one is measured. hyo's bitmap is drawn at scale 1 whatever
// Qt's scale factor, which only magnifies it on the screen; the test runs at 1.25 and 2 too.
TEST(ResultTable, TwelveOfTheWidestSumsStayInTheirColumnsAndApart)
{
    Form1 form(testText());
    for (int i = 0; i < 4; ++i) {
        form.Command6(0)->click();
        form.Command7(0)->click();
    }
    ASSERT_EQ(form.Label10->Caption(), " 2700");
    const int sumRow = 120;
    ASSERT_LE(70 + QFontMetrics(toQFont(form.hyo->canvas().font())).height(), sumRow)
        << "the counts' row ends above the sums'";

    struct Ink {
        int first, last;
    };
    std::vector<Ink> sums;
    for (int k = 0; k < 12; ++k) {
        const PixelCanvas before = form.hyo->canvas();
        form.Command8->click();
        const PixelCanvas& hyo = form.hyo->canvas();
        Ink ink{hyo.width(), -1};
        for (int y = sumRow; y < hyo.height(); ++y) {
            for (int x = 0; x < hyo.width(); ++x) {
                if (hyo.pixel(x, y) != before.pixel(x, y)) {
                    ink.first = std::min(ink.first, x);
                    ink.last = std::max(ink.last, x);
                }
            }
        }
        sums.push_back(ink);
    }
    ASSERT_EQ(form.recordCount, 12);

    const PixelCanvas& hyo = form.hyo->canvas();
    for (int k = 0; k < 12; ++k) {
        const Ink& ink = sums[std::size_t(k)];
        const int column = 70 * k + 140;
        ASSERT_LE(ink.first, ink.last) << "sum " << k << " has no ink";
        EXPECT_GE(ink.first, column) << "sum " << k << " starts left of its column";
        EXPECT_LE(ink.last, column + 69) << "sum " << k << " ends right of its column";
        if (k == 11)
            continue;
        const Ink& next = sums[std::size_t(k + 1)];
        EXPECT_GE(next.first - ink.last - 1, 4)
            << "background between sums " << k << " and " << k + 1 << ": x " << ink.last << " to "
            << next.first;
        int inkInGap = 0;
        for (int y = sumRow; y < hyo.height(); ++y)
            for (int x = ink.last + 1; x < next.first; ++x)
                inkInGap += !isWhite(hyo.pixel(x, y));
        EXPECT_EQ(inkInGap, 0) << "between sums " << k << " and " << k + 1;
    }
}

// hyo keeps its bitmap like gamen: neither hiding and showing the window nor a repaint wipes
// the printed columns or the pen notes; only a take-back or a clear does.
TEST(ResultTable, ColumnsAndNotesSurviveHideShowAndRepaint)
{
    Form1 form(testText());
    Form1Window window(form);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    perform(form, Step::Record);
    perform(form, Step::OuterPlus);
    perform(form, Step::Record);
    perform(form, Step::PenOn);
    perform(form, Step::NoteOnHyo);
    const PixelCanvas before = form.hyo->canvas();
    ASSERT_EQ(before.pixel(650, 90), QBColor(12));

    window.hide();
    QApplication::processEvents();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    EXPECT_TRUE(samePixels(form.hyo->canvas(), before))
        << "after hide and show: " << differences(form.hyo->canvas(), before);
    window.view(form.hyo)->repaint();
    window.repaint();
    EXPECT_TRUE(samePixels(form.hyo->canvas(), before))
        << "after a repaint: " << differences(form.hyo->canvas(), before);

    // What a repaint puts on the screen: the two columns' counts and the note, pixel for pixel
    // the bitmap's (these areas hold no label, line or cursor).
    const QImage shown = window.view(form.hyo)->grab().toImage();
    for (const QRect area : {QRect(150, 10, 140, 40), QRect(590, 80, 120, 20)}) {
        int inked = 0;
        int wrong = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                inked += !isWhite(shown.pixel(x, y));
                wrong += shown.pixel(x, y) != before.pixel(x, y);
            }
        }
        EXPECT_GT(inked, 0) << "area at x " << area.x() << " shows nothing";
        EXPECT_EQ(wrong, 0) << "area at x " << area.x() << " differs from the bitmap";
    }

    perform(form, Step::TakeBack);
    EXPECT_TRUE(isWhite(form.hyo->canvas().pixel(650, 90))) << "a take-back still wipes the note";
}
