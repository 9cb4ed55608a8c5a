#include "tests/display/display_session.h"

#include <gtest/gtest.h>

namespace {

const QColor grey = rgb(192, 192, 192);
const QColor red = rgb(255, 0, 0);

// Client-area offsets of the two picture boxes.
constexpr QPoint gamen(8, 48);
constexpr QPoint hyo(8, 520);

} // namespace

TEST(RealDisplay, RecordsAColumnLaysALineAndWritesWithThePen)
{
    DisplaySession session;
    ASSERT_TRUE(session.started()) << "the window did not appear";
    ASSERT_TRUE(session.waitForPixel(gamen.x() + 533, gamen.y() + 86, grey));

    // 記録: column 0 prints 4 and 3 right of x = 160 and the sum right of x = 140.
    const QRect outerCell(hyo.x() + 160, hyo.y() + 20, 30, 28);
    const QRect sumCell(hyo.x() + 140, hyo.y() + 120, 70, 28);
    const QRect secondColumn(hyo.x() + 240, hyo.y() + 20, 30, 28);
    EXPECT_FALSE(hasInk(session.screenshot(), outerCell));
    session.click(944, 392);
    QImage shot;
    for (int tries = 0; tries < 50 && !hasInk(shot, outerCell); ++tries)
        shot = session.screenshot();
    EXPECT_TRUE(hasInk(shot, outerCell)) << "no count printed in column 0";
    EXPECT_TRUE(hasInk(shot, sumCell)) << "no sum printed in column 0";
    EXPECT_FALSE(hasInk(shot, secondColumn)) << "a second column appeared";

    // 直線, then a drag along the bottom of gamen lays a red line.
    session.click(276, 24);
    session.drag(gamen.x() + 50, gamen.y() + 440, gamen.x() + 300, gamen.y() + 440);
    EXPECT_TRUE(session.waitForPixel(gamen.x() + 180, gamen.y() + 440, red))
        << "no straight line along the drag";

    // メモ switches the pen on (red, thin); strokes on both boxes.
    session.click(572, 24);
    session.drag(gamen.x() + 600, gamen.y() + 30, gamen.x() + 800, gamen.y() + 30);
    EXPECT_TRUE(session.waitForPixel(gamen.x() + 700, gamen.y() + 30, red))
        << "no pen stroke on gamen";
    session.drag(hyo.x() + 500, hyo.y() + 140, hyo.x() + 800, hyo.y() + 140);
    EXPECT_TRUE(session.waitForPixel(hyo.x() + 650, hyo.y() + 140, red))
        << "no pen stroke on the table";
    shot = session.screenshot();
    EXPECT_EQ(shot.pixelColor(gamen.x() + 700, gamen.y() + 36), rgb(255, 255, 255))
        << "a thin stroke is 3 px wide";
    EXPECT_TRUE(hasInk(shot, outerCell)) << "the recorded column is gone";
}
