#include "desktop/form1_window.h"
#include "desktop/qt_text_renderer.h"

#include "canvas/rgb.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

// The window in this process on a real X display at Qt's scale factor 1.25 (set for this
// executable), where four box pixels take five screen pixels and most box pixel borders fall
// inside screen pixels. After every change to gamen's bitmap, repainted on its own as between two
// user actions, the screen must show the bitmap as a whole repaint would: no screen pixel may keep
// a colour from before.
namespace {

constexpr double kScale = 1.25;

// Runs what is pending, the repaint included, as the event loop does after a handler.
void paintPending()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The window's client area as the X server has it.
QImage onScreen(QWidget& window)
{
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The window pixels a screen pixel may show: the one under its centre, or the two on either side
// where the centre lies on the border between them (up to rounding: Qt holds the factor in
// single precision).
std::vector<int> sourcesOf(int screen)
{
    const double centre = (screen + 0.5) / kScale;
    const double nearest = std::round(centre);
    if (std::abs(centre - nearest) < 1e-3)
        return {int(nearest) - 1, int(nearest)};
    return {int(std::floor(centre))};
}

// Screen pixels over `area` (box pixels of gamen) that show none of their source pixels'
// colours, described for a failure message; empty when there are none.
std::string stalePixels(const QImage& shot, const PictureBox& gamen, PictureBoxView& view,
                        QRect area)
{
    const QRect window = area.translated(view.pos());
    const PixelCanvas& canvas = gamen.canvas();
    const QWidget& box = view;
    std::ostringstream out;
    int count = 0;
    for (int y = int(std::ceil(window.top() * kScale));
         y < int(std::floor((window.bottom() + 1) * kScale)); ++y) {
        for (int x = int(std::ceil(window.left() * kScale));
             x < int(std::floor((window.right() + 1) * kScale)); ++x) {
            bool shown = false;
            for (const int wy : sourcesOf(y))
                for (const int wx : sourcesOf(x))
                    shown = shown || canvas.pixel(wx - box.x(), wy - box.y()) ==
                                         (shot.pixel(x, y) | 0xFF000000);
            if (!shown && count++ < 6)
                out << " screen (" << x << ", " << y << ") #" << std::hex
                    << (shot.pixel(x, y) & 0xFFFFFF) << std::dec;
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " stale:" + out.str();
}

class FractionalScaleRepaint : public testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        paintPending();
        ASSERT_DOUBLE_EQ(window.devicePixelRatioF(), kScale) << "QT_SCALE_FACTOR is not 1.25";
    }

    QtTextRenderer text;
    Form1 form{text};
    Form1Window window{form};
};

} // namespace

// Gamen column 90 (window column 98) starts at screen x 122.5, so screen pixel 122 straddles
// gamen columns 89 and 90:
//
//   screen x   |  120  |  121  |  122  |  123  |
//   gamen x    |   88    |   89    |   90    |
//                                  ^ the centre of screen pixel 122
//
// A red column 89 is repainted as a whole; then a yellow stroke covers columns 85 to 89, and its
// changed rectangle ends at column 90. Screen pixel 122 must not keep the red.
TEST_F(FractionalScaleRepaint, AChangeEndingInsideAScreenPixelRepaintsThatPixel)
{
    PixelCanvas& canvas = form.gamen->canvas();
    canvas.setDrawWidth(1);
    canvas.Line(89, 400, 89, 420, QBColor(12));
    window.view(form.gamen)->update();
    paintPending();

    canvas.setDrawWidth(3);
    canvas.Line(86.46f, 409.26f, 87.72f, 409.94f, QBColor(14));
    ASSERT_EQ(canvas.pixel(85, 410), QBColor(14));
    ASSERT_EQ(canvas.pixel(89, 410), QBColor(14));
    ASSERT_EQ(canvas.pixel(90, 410), QBColor(15)) << "the stroke reaches column 90";
    window.showUpdate(form.takeUpdate());
    paintPending();

    const std::string stale =
        stalePixels(onScreen(window), *form.gamen, *window.view(form.gamen), {80, 395, 20, 30});
    EXPECT_TRUE(stale.empty()) << stale;
}

// Many short strokes of every width and colour in the white part of gamen, left of the figures,
// each repainted on its own.
TEST_F(FractionalScaleRepaint, ShortStrokesEachRepaintedOnItsOwnLeaveNoStalePixel)
{
    PixelCanvas& canvas = form.gamen->canvas();
    QRandomGenerator random(7);
    for (int i = 0; i < 1500; ++i) {
        const float x = 25 + float(random.bounded(150.0));
        const float y = 35 + float(random.bounded(420.0));
        const float dx = float(random.bounded(8.0)) - 4;
        const float dy = float(random.bounded(8.0)) - 4;
        canvas.setDrawWidth(1 + random.bounded(3));
        canvas.Line(x, y, x + dx, y + dy, QBColor(random.bounded(15)));
        window.showUpdate(form.takeUpdate());
        paintPending();
    }

    const std::string stale =
        stalePixels(onScreen(window), *form.gamen, *window.view(form.gamen), {12, 24, 176, 436});
    EXPECT_TRUE(stale.empty()) << stale;
}
