#include "tests/display/display_session.h"

#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

// The program at Qt's scale factors 2, 1.25 and 1.5 against the same program at scale 1, all on
// one large Xvfb screen. Each scene is reached by the same input in every session (clicks and drags
// in window pixels times the scale), so the canvas bitmap is the same everywhere and only its
// magnification on the screen differs.
namespace {

const QRect gamenArea(8, 48, 846, 462); // client-area pixels at scale 1
const QColor grey = rgb(192, 192, 192);
const QColor red = rgb(255, 0, 0);
const QColor white = rgb(255, 255, 255);

// QT_SCALE_FACTOR for the programs started while it lives: `scale`, or unset for 1.
class ScaleFactor {
public:
    explicit ScaleFactor(double scale)
    {
        if (scale == 1)
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    }
    ~ScaleFactor() { qunsetenv("QT_SCALE_FACTOR"); }
};

// The program at a scale factor.
class ScaledSession {
public:
    explicit ScaledSession(double scale) : factor_(scale), scale_(scale) {}

    bool started() const { return session_.started(); }
    // Window positions are given at scale 1 and sent to the screen multiplied by the scale;
    // callers pick positions where that product is a whole number.
    QPoint onScreen(QPoint at) const
    {
        return QPoint(int(std::lround(at.x() * scale_)), int(std::lround(at.y() * scale_)));
    }
    bool waitForPixel(QPoint at, QColor colour) const
    {
        const QPoint p = onScreen(at);
        return session_.waitForPixel(p.x(), p.y(), colour);
    }
    void click(QPoint at) const
    {
        const QPoint p = onScreen(at);
        session_.click(p.x(), p.y());
    }
    void drag(QPoint from, QPoint to, int steps = 8) const
    {
        const QPoint a = onScreen(from), b = onScreen(to);
        session_.drag(a.x(), a.y(), b.x(), b.y(), steps);
    }
    // A screenshot once two in a row are the same, so that no repaint is still under way.
    QImage settledScreenshot() const
    {
        QImage last = session_.screenshot();
        for (int tries = 0; tries < 20; ++tries) {
            QThread::msleep(150);
            QImage next = session_.screenshot();
            if (next == last)
                return next;
            last = next;
        }
        return last;
    }

private:
    ScaleFactor factor_;
    double scale_;
    DisplaySession session_;
};

// The scenes every session goes through, with a screenshot of each.
struct Scenes {
    QImage start;    // the quadrilateral and the triangle
    QImage stroke;   // after a pen stroke across the shading, arcs and edges
    QImage pentagon; // after the outer figure's ＋
    QImage initial;  // after 初期画面, which must show the start-up screen again
};

// Every input position is a multiple of 4, so that it is a whole screen pixel at 1.25 and 1.5 too
// and the program sees the same positions at every scale. The long stroke's drag moves in 8
// equal steps, so its length is a multiple of 32 in both directions.
constexpr QPoint insideTheRegion(8 + 533, 48 + 86);
constexpr QPoint memoButton(572, 24);
constexpr QPoint strokeFrom(8 + 220, 48 + 380);
constexpr QPoint strokeTo(8 + 604, 48 + 92);
constexpr QPoint outerPlus(996, 140);
constexpr QPoint pentagonOnly(8 + 260, 48 + 150);
constexpr QPoint initialScreenButton(976, 24);

testing::AssertionResult goThroughScenes(double scale, Scenes& scenes)
{
    ScaledSession session(scale);
    if (!session.started())
        return testing::AssertionFailure() << "the window did not appear at scale " << scale;
    if (!session.waitForPixel(insideTheRegion, grey))
        return testing::AssertionFailure() << "the region is never shaded at scale " << scale;
    scenes.start = session.settledScreenshot();

    session.click(memoButton);
    session.drag(strokeFrom, strokeTo);
    if (!session.waitForPixel(strokeTo, red))
        return testing::AssertionFailure() << "no pen stroke at scale " << scale;
    scenes.stroke = session.settledScreenshot();

    session.click(outerPlus);
    if (!session.waitForPixel(pentagonOnly, grey))
        return testing::AssertionFailure() << "the pentagon is never shaded at scale " << scale;
    scenes.pentagon = session.settledScreenshot();

    session.click(initialScreenButton);
    if (!session.waitForPixel(pentagonOnly, white))
        return testing::AssertionFailure() << "初期画面 never shows at scale " << scale;
    scenes.initial = session.settledScreenshot();
    return testing::AssertionSuccess();
}

// The scale-1 coordinates whose pixel a screen pixel may show: the one under the screen pixel's
// centre, or the two on either side where the centre lies on the border between them (up to
// rounding, as Qt holds the factor in single precision).
std::vector<int> sourcesOf(int screen, double scale)
{
    const double centre = (screen + 0.5) / scale;
    const double nearest = std::round(centre);
    if (std::abs(centre - nearest) < 1e-3)
        return {int(nearest) - 1, int(nearest)};
    return {int(std::floor(centre))};
}

struct Mismatch {
    QPoint screen;
    QRgb colour;
};

// Checks every screen pixel of gamen at `scale` against the scale-1 screenshot: what gamen shows,
// line objects and all, is one bitmap enlarged, so each screen pixel has the colour of its
// source pixel: no smoothing, no blending, no stale pixel after a repaint.
std::vector<Mismatch> compareMagnified(const QImage& reference, const QImage& scaled, double scale,
                                       long& checked)
{
    std::vector<Mismatch> wrong;
    checked = 0;
    const int left = int(std::ceil(gamenArea.left() * scale));
    const int top = int(std::ceil(gamenArea.top() * scale));
    const int right = int(std::floor((gamenArea.right() + 1) * scale)) - 1;
    const int bottom = int(std::floor((gamenArea.bottom() + 1) * scale)) - 1;
    for (int y = top; y <= bottom; ++y) {
        const std::vector<int> rows = sourcesOf(y, scale);
        for (int x = left; x <= right; ++x) {
            const std::vector<int> columns = sourcesOf(x, scale);
            const QRgb colour = scaled.pixel(x, y);
            bool matches = false;
            for (const int sy : rows)
                for (const int sx : columns)
                    matches = matches || reference.pixel(sx, sy) == colour;
            if (!matches)
                wrong.push_back({{x, y}, colour});
            ++checked;
        }
    }
    return wrong;
}

// How many pixels of two screenshots of one size differ.
long differentPixels(const QImage& a, const QImage& b)
{
    long different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            different += a.pixel(x, y) != b.pixel(x, y);
    return different;
}

std::string describe(const std::vector<Mismatch>& wrong)
{
    std::ostringstream out;
    out << wrong.size() << " wrong screen pixels, first:";
    for (std::size_t i = 0; i < wrong.size() && i < 8; ++i)
        out << " (" << wrong[i].screen.x() << ", " << wrong[i].screen.y() << ") #" << std::hex
            << (wrong[i].colour & 0xFFFFFF) << std::dec;
    return out.str();
}

} // namespace

// The scenes at scale 1, shared by the tests.
class ScaledDisplay : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        reference_ = new Scenes;
        referenceMade_ = goThroughScenes(1, *reference_);
    }
    static void TearDownTestSuite() { delete reference_; }

    void SetUp() override
    {
        ASSERT_TRUE(referenceMade_);
        ASSERT_EQ(reference_->start.size(), QSize(1024, 687));
    }

    // Every scene at `scale` against the same scene at scale 1.
    void expectMagnifiedScenes(double scale)
    {
        Scenes scaled;
        ASSERT_TRUE(goThroughScenes(scale, scaled));
        const QSize size(int(std::lround(1024 * scale)), int(std::lround(687 * scale)));
        const std::pair<const char*, std::pair<const QImage*, const QImage*>> scenes[] = {
            {"at start-up", {&reference_->start, &scaled.start}},
            {"after a pen stroke", {&reference_->stroke, &scaled.stroke}},
            {"after ＋", {&reference_->pentagon, &scaled.pentagon}},
        };
        for (const auto& [name, shots] : scenes) {
            SCOPED_TRACE(std::string(name) + " at scale " + std::to_string(scale));
            ASSERT_EQ(shots.second->size(), size);
            long checked = 0;
            const std::vector<Mismatch> wrong =
                compareMagnified(*shots.first, *shots.second, scale, checked);
            EXPECT_TRUE(wrong.empty()) << describe(wrong);
            EXPECT_GE(checked, long(gamenArea.width() * gamenArea.height() * scale * scale) - 2000);
        }
        // Every label, button and box as at start-up, the sum's glyphs too.
        ASSERT_EQ(scaled.initial.size(), size);
        EXPECT_EQ(differentPixels(scaled.start, scaled.initial), 0)
            << "pixels that 初期画面 leaves unlike the start-up screen at scale " << scale;
    }

    static Scenes* reference_;
    static testing::AssertionResult referenceMade_;
};

Scenes* ScaledDisplay::reference_ = nullptr;
testing::AssertionResult ScaledDisplay::referenceMade_ = testing::AssertionFailure();

TEST_F(ScaledDisplay, AtScaleOneInitialScreenShowsTheStartUpScreen)
{
    ASSERT_EQ(reference_->initial.size(), reference_->start.size());
    EXPECT_EQ(differentPixels(reference_->start, reference_->initial), 0);
}

// At 2 each canvas pixel is a 2 x 2 block of screen pixels: the source of each of the four is
// the one canvas pixel, so all four have its colour.
TEST_F(ScaledDisplay, AtScaleTwoTheWindowDoublesAndEveryCanvasPixelIsATwoByTwoBlock)
{
    expectMagnifiedScenes(2);
}

// At 1.25 five screen pixels show four canvas pixels, at 1.5 three show two, and the stroke's
// repaints start and end inside screen pixels.
TEST_F(ScaledDisplay, AtFractionalScalesEveryScreenPixelShowsItsCanvasPixel)
{
    for (const double scale : {1.25, 1.5})
        expectMagnifiedScenes(scale);
}
