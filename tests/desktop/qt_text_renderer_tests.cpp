#include "desktop/qt_text_renderer.h"
#include "tests/support/canvas_probes.h"

#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

// The canvas as the desktop sees it, and its Print through Qt's text, pixel for pixel.

namespace {

const Rgb kBlue = QBColor(9);
const Rgb kYellow = QBColor(14);
const Rgb kWhite = QBColor(15);

// The desktop shows the bitmap through an image on the buffer itself.
TEST(Canvas, ImageIsTheBufferItself)
{
    PixelCanvas canvas(30, 20, kWhite);
    const QImage image = canvasImage(canvas);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(30, 20));
    EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar*>(canvas.bits()));
    canvas.Line(2, 2, 9, 2, kBlue);
    EXPECT_EQ(image.pixel(5, 2), kBlue);
}

// Print, on a yellow canvas so that a painted background would show.

class Print : public testing::Test {
protected:
    static constexpr float kX = 30;
    static constexpr float kY = 10;

    Print()
    {
        canvas_.setFont(FontSpec{{"DejaVu Sans"}, 24});
        canvas_.setTextRenderer(&text_);
        canvas_.CurrentX = kX;
        canvas_.CurrentY = kY;
    }

    // The text as QPainter draws it on a fresh yellow image with its top left at (kX, kY).
    QImage drawnText(const QString& text, Rgb colour) const
    {
        QImage image(canvas_.width(), canvas_.height(), QImage::Format_RGB32);
        image.fill(kYellow);
        const QFontMetricsF metrics(font_, &image);
        QPainter painter(&image);
        painter.setFont(font_);
        painter.setPen(QColor(colour));
        painter.drawText(QPointF(kX, kY + metrics.ascent()), text);
        return image;
    }

    const QtTextRenderer text_;
    const QFont font_ = toQFont(FontSpec{{"DejaVu Sans"}, 24});
    PixelCanvas canvas_{200, 60, kYellow};
};

TEST_F(Print, DrawsTheNumberWithASignPlace)
{
    const std::pair<std::int16_t, const char*> cases[] = {
        {4, " 4"}, {-3, "-3"}, {0, " 0"}, {1260, " 1260"}, {-32768, "-32768"}, {32767, " 32767"}};
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        canvas_.Cls();
        canvas_.CurrentX = kX;
        canvas_.CurrentY = kY;
        canvas_.setForeColor(kBlue);
        canvas_.Print(value);
        EXPECT_TRUE(canvasImage(canvas_) == drawnText(QString::fromLatin1(text), kBlue));
    }
}

TEST_F(Print, DarkPixelsOnlyInsideTheTextBox)
{
    const auto before = pixelsOf(canvas_);
    Recorder recorder(canvas_);
    canvas_.Print(1260);

    const QImage image = canvasImage(canvas_);
    const QFontMetricsF metrics(font_, &image);
    const double blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const double right = kX + metrics.horizontalAdvance(" 1260");
    const double bottom = kY + metrics.height();
    int dark = 0;
    int outside = 0;
    for (int y = 0; y < canvas_.height(); ++y)
        for (int x = 0; x < canvas_.width(); ++x) {
            const Rgb p = canvas_.pixel(x, y);
            if (p == before[std::size_t(y * canvas_.width() + x)])
                continue;
            // Beyond the sign place, the advance and the line height, give or take a pixel.
            outside += x < kX + blank - 1 || x > right + 1 || y < kY - 1 || y > bottom + 1;
            dark += qGray(p) < 64;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(dark, 20);
    ASSERT_EQ(recorder.rects.size(), 1u);
    EXPECT_TRUE(contains(recorder.rects[0], differingBox(before, canvas_)));
    // Like a picture box, the next Print starts a new line.
    EXPECT_EQ(canvas_.CurrentX, 0);
    EXPECT_GE(canvas_.CurrentY, kY + metrics.height() - 1);
}

TEST_F(Print, TextOffTheBitmapChangesNothing)
{
    Recorder recorder(canvas_);
    canvas_.CurrentX = 1e6f;
    canvas_.Print(5);
    canvas_.CurrentX = -1e6f;
    canvas_.CurrentY = -1e6f;
    canvas_.Print(-5);
    EXPECT_EQ(pixelsIn(canvas_, kYellow).size(), 200u * 60u);
    EXPECT_TRUE(recorder.rects.empty());
}

} // namespace
