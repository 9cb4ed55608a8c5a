#include "tests/form/result_table_support.h"

#include "desktop/form1_window.h"
#include "desktop/qt_text_renderer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// The table as the program prints it with its own font, and as its window shows it.

// Independent of how the digits look: each number's ink lies in the box its text occupies, and
// nothing else on hyo is inked. A four-digit sum's box fills its 70 px column, and with the
// margin for antialiased edges it overlaps the next one's, so the sign blank is checked where no
// box overlaps.
TEST(ResultTable, NumbersLieInTheirPrintBoxesAndNowhereElse)
{
    Form1 form(testText());
    for (int k = 0; k < 12; ++k)
        form.recordButton->click();
    ASSERT_EQ(form.resultTable.count(), 12);

    const PixelCanvas& hyo = form.hyo->canvas();
    const QFontMetrics metrics(toQFont(hyo.font()));
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    std::vector<QRect> boxes;
    for (const PrintedNumber& n : numbersOf(Columns(12, quadTri))) {
        const QString text = QLatin1Char(' ') + QString::number(n.value);
        boxes.emplace_back(QPoint(n.at.x, n.at.y),
                           QSize(metrics.horizontalAdvance(text) + 2, metrics.height()));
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
        form.outerSidesButtons(0)->click();
        form.innerSidesButtons(0)->click();
    }
    ASSERT_EQ(form.angleSumLabel->Caption(), " 2700");
    const int sumRow = 120;
    ASSERT_LE(70 + QFontMetrics(toQFont(form.hyo->canvas().font())).height(), sumRow)
        << "the counts' row ends above the sums'";

    struct Ink {
        int first, last;
    };
    std::vector<Ink> sums;
    for (int k = 0; k < 12; ++k) {
        const PixelCanvas before = form.hyo->canvas();
        form.recordButton->click();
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
    ASSERT_EQ(form.resultTable.count(), 12);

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
    form.recordButton->click();
    form.outerSidesButtons(0)->click();
    form.recordButton->click();
    form.memoButton->click();
    drag(form.hyo, {{600, 90}, {650, 90}, {700, 90}});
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

    form.takeBackButton->click();
    EXPECT_TRUE(isWhite(form.hyo->canvas().pixel(650, 90))) << "a take-back still wipes the note";
}
