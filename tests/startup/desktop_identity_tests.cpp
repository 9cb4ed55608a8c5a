#include "app/command_line.h"
#include "app/start.h"
#include "desktop/form1_window.h"
#include "desktop/qt_text_renderer.h"

#include <QFileInfo>
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

// The name a taskbar groups the window under is the installed menu entry's file name.
TEST(DesktopIdentity, TheDesktopFileNameIsTheMenuEntrysName)
{
    setDesktopIdentity();
    const QFileInfo menuEntry(QStringLiteral(POLYGON_ANGLES_DESKTOP_FILE));
    ASSERT_TRUE(menuEntry.exists());
    EXPECT_EQ(QGuiApplication::desktopFileName(), menuEntry.completeBaseName());
}

// The icon is the program's picture, from the smallest panel size to the largest, and not Qt's.
// Its 256-pixel image is read at points of the picture (128-unit drawing, doubled): the green
// frame, the grey ring between the quadrilateral and the triangle, the white inside the triangle
// and outside the quadrilateral, and the quadrilateral's black bottom edge.
TEST(DesktopIdentity, TheWindowIconIsTheProgramsPictureAtEverySize)
{
    setDesktopIdentity();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 32, 48, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;

    const QImage image = icon.pixmap(QSize(256, 256)).toImage();
    ASSERT_EQ(image.size(), QSize(256, 256));
    const struct {
        const char* name;
        QPoint at;
        QRgb colour;
    } points[] = {
        {"frame", {4, 128}, qRgb(0x80, 0xC0, 0x80)},
        {"ring", {200, 190}, qRgb(0xC0, 0xC0, 0xC0)},
        {"inside the triangle", {128, 153}, qRgb(0xFF, 0xFF, 0xFF)},
        {"outside the quadrilateral", {40, 40}, qRgb(0xFF, 0xFF, 0xFF)},
        {"bottom edge", {128, 208}, qRgb(0, 0, 0)},
    };
    for (const auto& point : points)
        EXPECT_EQ(image.pixel(point.at), point.colour) << point.name;
}

// `--scale fit` reckons with this size before the window exists.
TEST(ScaleFit, TheWindowIsTheSizeTheFitIsReckonedWith)
{
    const QtTextRenderer text;
    Form1 form(text);
    const Form1Window window(form);
    EXPECT_EQ(window.size(), QSize(windowWidth, windowHeight));
}
