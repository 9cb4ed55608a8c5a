// A whole lesson on a real display: the teacher steps through figures, records cases, lays
// straight lines, writes and erases notes, takes a column back, shows the grid, has the window
// covered, returns to the initial screen and quits. Every step is checked against what it must
// do to the pixels, worked out from the preset figures and the table's print positions.
#include "model/figure_state.h"
#include "model/preset_figures.h"
#include "tests/display/display_session.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Client-area places of the two picture boxes.
const QRect gamenBox(8, 48, 846, 462);
const QRect hyoBox(8, 520, 1009, 161);

QPoint onGamen(QPoint p)
{
    return gamenBox.topLeft() + p;
}
QPoint onHyo(QPoint p)
{
    return hyoBox.topLeft() + p;
}
QPoint onGamen(int x, int y)
{
    return onGamen(QPoint(x, y));
}
QPoint onHyo(int x, int y)
{
    return onHyo(QPoint(x, y));
}

void click(const DisplaySession& session, QPoint client)
{
    session.click(client.x(), client.y());
}
void drag(const DisplaySession& session, QPoint from, QPoint to)
{
    session.drag(from.x(), from.y(), to.x(), to.y());
}

// Where to click: the middle of a button, the round indicator at the left of an option.
QPoint middle(QRect r)
{
    return r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
}
QPoint indicator(QRect r)
{
    return r.topLeft() + QPoint(7, 8);
}

const QPoint initialScreenButton = middle({936, 8, 81, 33});
const QPoint quitButton = middle({944, 472, 73, 33});
const QPoint penButton = middle({544, 8, 57, 33});
const QPoint gridButton = middle({952, 56, 65, 33});
const QPoint lineButton = middle({248, 8, 57, 33});
const QPoint outerPlus = middle({984, 128, 25, 25});
const QPoint outerMinus = middle({984, 160, 25, 25});
const QPoint innerPlus = middle({984, 216, 25, 25});
const QPoint innerMinus = middle({984, 248, 25, 25});
const QPoint recordButton = middle({904, 376, 81, 33});
const QPoint takeBackButton = middle({952, 416, 57, 33});
const QPoint blueLine = indicator({392, 8, 33, 17});
const QPoint thinEraser = indicator({840, 24, 65, 17});
const QPoint thickEraser = indicator({840, 8, 65, 17});

// The labels that name the figures and show the sum, as laid out.
const QRect outerName(888, 144, 81, 27);
const QRect innerName(888, 232, 81, 27);
const QRect sumCaption(888, 328, 108, 37);

const QColor white = rgb(255, 255, 255);
const QColor grey = rgb(192, 192, 192);
const QColor gridGrey = rgb(0xC0, 0xC0, 0xC0); // the shading's grey, so checked on white only
const QColor red = rgb(255, 0, 0);
const QColor blue = rgb(0, 0, 255);

// The figures, from the same preset tables the program loads.

using Polygon = std::vector<QPointF>;

struct Figures {
    Polygon outer;
    Polygon inner;
};

Figures presetFigures(int outerCount, int innerCount)
{
    FigureState state;
    state.outerCount = std::int16_t(outerCount);
    state.innerCount = std::int16_t(innerCount);
    loadPresetFigures(state);
    Figures figures;
    for (int i = 0; i < outerCount; ++i)
        figures.outer.emplace_back(state.outer.x[std::size_t(i)], state.outer.y[std::size_t(i)]);
    for (int i = 0; i < innerCount; ++i)
        figures.inner.emplace_back(state.inner.x[std::size_t(i)], state.inner.y[std::size_t(i)]);
    return figures;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double t =
        std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Distance from p to the polygon's boundary: positive inside, negative outside.
double depth(const Polygon& polygon, QPointF p)
{
    bool inside = false;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const QPointF a = polygon[j];
        const QPointF b = polygon[i];
        if ((a.y() > p.y()) != (b.y() > p.y()) &&
            p.x() < a.x() + (p.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y()))
            inside = !inside;
        nearest = std::min(nearest, distanceToSegment(p, a, b));
    }
    return inside ? nearest : -nearest;
}

// Positive in the shaded region between the figures, negative on the white canvas outside the
// outer figure or inside the inner one; its size is the distance to the nearest edge.
double regionDepth(const Figures& figures, QPointF p)
{
    return std::min(depth(figures.outer, p), -depth(figures.inner, p));
}

// Distance to the nearest white arc of an angle mark. Every preset pair has all its outer
// angles between 74 and 151 degrees and its inner ones between 207 and 301, so the arcs are
// 30 px around outer vertices and 20 px around inner ones.
double arcClearance(const Figures& figures, QPointF p)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const QPointF v : figures.outer)
        nearest = std::min(nearest, std::abs(std::hypot(p.x() - v.x(), p.y() - v.y()) - 30));
    for (const QPointF v : figures.inner)
        nearest = std::min(nearest, std::abs(std::hypot(p.x() - v.x(), p.y() - v.y()) - 20));
    return nearest;
}

struct Pick {
    QPoint at;
    double clearance = -std::numeric_limits<double>::infinity();
};

// The gamen pixel that scores best, scanned every 2 px.
Pick bestPixel(const std::function<double(QPointF)>& score)
{
    Pick best;
    for (int y = 4; y < gamenBox.height() - 4; y += 2) {
        for (int x = 4; x < gamenBox.width() - 4; x += 2) {
            const double s = score(QPointF(x, y));
            if (s > best.clearance)
                best = {QPoint(x, y), s};
        }
    }
    return best;
}

// The edge line objects are 4 px wide: a pixel 4 px from an edge is clear of them.
constexpr double kEdgeMargin = 4;

// What the screen must show, polled until it does.

struct Check {
    std::string what;
    std::function<bool(const QImage&)> holds;
    std::function<std::string(const QImage&)> found;
};

std::string colourText(QColor c)
{
    return "rgb(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
           std::to_string(c.blue()) + ")";
}

Check pixelIs(QPoint client, QColor colour, const std::string& what)
{
    return {
        what + " at client (" + std::to_string(client.x()) + ", " + std::to_string(client.y()) +
            ") is " + colourText(colour),
        [=](const QImage& shot) { return shot.valid(client) && shot.pixelColor(client) == colour; },
        [=](const QImage& shot) {
            return shot.valid(client) ? colourText(shot.pixelColor(client))
                                      : std::string("outside the shot");
        }};
}

Check onGamenIs(int x, int y, QColor colour, const std::string& what)
{
    return pixelIs(onGamen(x, y), colour,
                   what + " (gamen " + std::to_string(x) + ", " + std::to_string(y) + ")");
}

Check inkIn(QRect box, bool expected, const std::string& what)
{
    return {what + (expected ? " is printed" : " is blank"),
            [=](const QImage& shot) { return hasInk(shot, box) == expected; },
            [=](const QImage& shot) { return std::string(hasInk(shot, box) ? "ink" : "no ink"); }};
}

// The three print boxes of column k, in client pixels. A count prints its sign blank and one
// digit right of x = 70k + 160; a sum prints its blank and four digits right of x = 70k + 140,
// about 70 px, so its box starts a few pixels in to stay clear of column k - 1's last digit.
struct ColumnBoxes {
    QRect outer;
    QRect inner;
    QRect sum;
};

ColumnBoxes columnBoxes(int k)
{
    return {QRect(onHyo(70 * k + 160, 20), QSize(40, 32)),
            QRect(onHyo(70 * k + 160, 70), QSize(40, 32)),
            QRect(onHyo(70 * k + 146, 120), QSize(68, 34))};
}

// Ink in exactly the first `columns` columns of the twelve.
std::vector<Check> tableShows(int columns)
{
    std::vector<Check> checks;
    for (int k = 0; k < 12; ++k) {
        const ColumnBoxes boxes = columnBoxes(k);
        const std::string column = "column " + std::to_string(k);
        checks.push_back(inkIn(boxes.outer, k < columns, column + "'s outer count"));
        checks.push_back(inkIn(boxes.inner, k < columns, column + "'s inner count"));
        checks.push_back(inkIn(boxes.sum, k < columns, column + "'s sum"));
    }
    return checks;
}

// Pixels of `box` that differ from the same box of `reference`.
int differingPixels(const QImage& shot, const QImage& reference, QRect box, QPoint* first)
{
    if (!shot.rect().contains(box) || !reference.rect().contains(box))
        return box.width() * box.height();
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (shot.pixel(x, y) != reference.pixel(x, y)) {
                if (count++ == 0 && first)
                    *first = QPoint(x, y);
            }
        }
    }
    return count;
}

Check sameAs(const QImage& reference, QRect box, const std::string& what)
{
    return {what + " matches the start-up screen",
            [=](const QImage& shot) { return differingPixels(shot, reference, box, nullptr) == 0; },
            [=](const QImage& shot) {
                QPoint first;
                const int count = differingPixels(shot, reference, box, &first);
                return std::to_string(count) + " pixels differ, the first at client (" +
                       std::to_string(first.x()) + ", " + std::to_string(first.y()) + ")";
            }};
}

void append(std::vector<Check>& to, const std::vector<Check>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Takes screenshots until every check holds, for up to five seconds; then reports each check
// that still fails and saves the last shot as lesson-<step>.png beside the test.
QImage expectEventually(const DisplaySession& session, const std::string& step,
                        const std::vector<Check>& checks)
{
    QElapsedTimer timer;
    timer.start();
    QImage shot;
    for (;;) {
        shot = session.screenshot();
        const bool all = std::all_of(checks.begin(), checks.end(),
                                     [&](const Check& c) { return c.holds(shot); });
        if (all)
            return shot;
        if (timer.elapsed() > 5000)
            break;
        QThread::msleep(50);
    }
    for (const Check& c : checks)
        if (!c.holds(shot))
            ADD_FAILURE() << step << ": " << c.what << ", found " << c.found(shot);
    shot.save(QString::fromStdString("lesson-" + step + ".png"));
    return shot;
}

// The lesson's drawing, in gamen pixels, on the pentagon and triangle.
//
// No checked pixel lies on a grid line (x or y a multiple of 25) unless it checks the grid, so
// the drawing can be checked with the grid shown as well as hidden.

// Straight line 1 (red) and line 2 (blue), dragged from the first point to the second.
constexpr QPoint line1From(120, 400), line1To(780, 80);
constexpr QPoint line2From(412, 30), line2To(412, 440);
// The red note on gamen runs along y = 162 through white canvas, the grey region (x = 231 to
// 596) and line 2; the one on hyo runs between tableInnerRule and the sum row, clear of every print
// box.
constexpr QPoint noteFrom(140, 162), noteTo(760, 162);
constexpr QPoint tableNoteFrom(560, 112), tableNoteTo(900, 112);
// The thin eraser (15 px) crosses the note at x = 312; the thick one (25 px) runs along it from
// x = 387 to 537, across line 2.
constexpr QPoint thinFrom(312, 120), thinTo(312, 200);
constexpr QPoint thickFrom(387, 162), thickTo(537, 162);

std::vector<Check> linesShow()
{
    std::vector<Check> checks;
    // Points of line 1, (120 + 660t, 400 - 320t), away from the edges, the note and line 2.
    for (const QPoint p : {QPoint(153, 384), QPoint(318, 304), QPoint(483, 224), QPoint(582, 176),
                           QPoint(681, 128), QPoint(760, 90)})
        checks.push_back(onGamenIs(p.x(), p.y(), red, "straight line 1"));
    checks.push_back(onGamenIs(788, 76, white, "8 px beyond the end of line 1"));
    for (const int y : {40, 112, 287, 362})
        checks.push_back(onGamenIs(412, y, blue, "straight line 2"));
    checks.push_back(onGamenIs(412, 21, white, "9 px before the start of line 2"));
    checks.push_back(onGamenIs(412, 449, white, "9 px beyond the end of line 2"));
    return checks;
}

// The notes as written, before any erasing.
std::vector<Check> notesShow()
{
    std::vector<Check> checks;
    for (const int x : {187, 712})
        checks.push_back(onGamenIs(x, 162, red, "the note on white canvas"));
    for (const int x : {262, 312, 462, 512, 581})
        checks.push_back(onGamenIs(x, 162, red, "the note over the grey region"));
    checks.push_back(onGamenIs(412, 162, blue, "line 2 above the note"));
    for (const int x : {612, 862})
        checks.push_back(pixelIs(onHyo(x, 112), red, "the note on the table"));
    return checks;
}

// gamen after both erasers; the straight lines stay.
std::vector<Check> erasedNoteShows()
{
    std::vector<Check> checks;
    for (const int x : {187, 712})
        checks.push_back(onGamenIs(x, 162, red, "the note on white canvas"));
    for (const int x : {262, 299, 326, 556, 581})
        checks.push_back(onGamenIs(x, 162, red, "the note outside both erased stretches"));
    checks.push_back(onGamenIs(312, 162, white, "the note under the thin eraser"));
    checks.push_back(onGamenIs(306, 137, white, "6 px left of the thin eraser's path"));
    checks.push_back(onGamenIs(318, 137, white, "6 px right of the thin eraser's path"));
    checks.push_back(onGamenIs(301, 137, grey, "11 px left of the thin eraser's path"));
    checks.push_back(onGamenIs(323, 137, grey, "11 px right of the thin eraser's path"));
    for (const int x : {462, 512})
        checks.push_back(onGamenIs(x, 162, white, "the note under the thick eraser"));
    checks.push_back(onGamenIs(462, 153, white, "9 px above the thick eraser's path"));
    checks.push_back(onGamenIs(462, 171, white, "9 px below the thick eraser's path"));
    checks.push_back(onGamenIs(406, 153, white, "the erased band beside line 2"));
    checks.push_back(onGamenIs(462, 146, grey, "16 px above the thick eraser's path"));
    checks.push_back(onGamenIs(462, 178, grey, "16 px below the thick eraser's path"));
    for (const int y : {153, 162, 171})
        checks.push_back(onGamenIs(412, y, blue, "line 2 across the erased band"));
    append(checks, linesShow());
    return checks;
}

// Grid lines at x = 25k and y = 25k over white canvas (outside the pentagon, inside the
// triangle, on the far right, along the bottom, across the erased stretch of the note), and
// pixels beside them.
std::vector<Check> gridShows(bool shown)
{
    const QColor line = shown ? gridGrey : white;
    return {
        onGamenIs(100, 312, line, "grid line x = 100"),
        onGamenIs(162, 425, line, "grid line y = 425"),
        onGamenIs(425, 312, line, "grid line x = 425 inside the triangle"),
        onGamenIs(437, 300, line, "grid line y = 300 inside the triangle"),
        onGamenIs(825, 412, line, "grid line x = 825"),
        onGamenIs(112, 450, line, "grid line y = 450"),
        onGamenIs(450, 158, line, "grid line x = 450 over the erased note"),
        onGamenIs(487, 150, line, "grid line y = 150 over the erased note"),
        onGamenIs(101, 312, white, "1 px right of grid line x = 100"),
        onGamenIs(112, 312, white, "between grid lines"),
        onGamenIs(162, 437, white, "between grid lines"),
        onGamenIs(437, 312, white, "between grid lines inside the triangle"),
        onGamenIs(837, 412, white, "right of the last grid line"),
    };
}

// What the lesson has built by the take-back: four columns, the erased note on gamen and the
// two straight lines; the table's note went with the take-back.
std::vector<Check> lessonShows(bool gridShown)
{
    std::vector<Check> checks = erasedNoteShows();
    append(checks, tableShows(4));
    for (const int x : {612, 862})
        checks.push_back(pixelIs(onHyo(x, 112), white, "the table's note is gone"));
    append(checks, gridShows(gridShown));
    return checks;
}

struct Case {
    int outer;
    int inner;
    int sum() const { return (outer + inner) * 180; }
};

// Another X client's window over the whole screen, for as long as this object lives.
class CoveringWindow {
public:
    CoveringWindow()
    {
        cover_.start("xmessage", {"-geometry", "1280x1024+0+0", "covering the lesson"});
        cover_.waitForStarted(5000);
    }
    ~CoveringWindow()
    {
        cover_.kill();
        cover_.waitForFinished(5000);
    }
    bool running() const { return cover_.state() == QProcess::Running; }

private:
    QProcess cover_;
};

// Polls until the screenshot no longer shows `grey` at `client`: the window is hidden.
bool waitUntilHidden(const DisplaySession& session, QPoint client)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        const QImage shot = session.screenshot();
        if (!shot.valid(client) || shot.pixelColor(client) != grey)
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace

TEST(RealDisplay, AWholeLesson)
{
    DisplaySession session;
    ASSERT_TRUE(session.started()) << "the window did not appear";

    // Start-up: the quadrilateral and triangle shaded, the table empty.
    std::vector<Check> startChecks = {onGamenIs(533, 86, grey, "the region seed pixel")};
    append(startChecks, tableShows(0));
    const QImage startShot = expectEventually(session, "start-up", startChecks);
    ASSERT_TRUE(startChecks.front().holds(startShot));

    // Five figure steps with all four buttons, the case shown recorded before each. A step shades
    // what became region and whitens what left it, and leaves the table as it was.
    struct Step {
        const char* name;
        QPoint button;
        Case after;
    };
    const std::array<Step, 5> steps{{{"outer-plus", outerPlus, {5, 3}},
                                     {"inner-plus", innerPlus, {5, 4}},
                                     {"outer-plus-again", outerPlus, {6, 4}},
                                     {"inner-minus", innerMinus, {6, 3}},
                                     {"outer-minus", outerMinus, {5, 3}}}};
    std::vector<Case> shown = {{4, 3}};
    std::vector<QImage> shots = {startShot};
    std::vector<Case> recorded;
    QImage shot = startShot;

    for (const Step& step : steps) {
        click(session, recordButton);
        recorded.push_back(shown.back());
        expectEventually(session, std::string("record-before-") + step.name,
                         tableShows(int(recorded.size())));

        const Figures before = presetFigures(shown.back().outer, shown.back().inner);
        const Figures after = presetFigures(step.after.outer, step.after.inner);
        const Pick shaded = bestPixel([&](QPointF p) {
            return std::min(
                {regionDepth(after, p), -regionDepth(before, p), arcClearance(after, p)});
        });
        const Pick whitened = bestPixel(
            [&](QPointF p) { return std::min(-regionDepth(after, p), regionDepth(before, p)); });
        ASSERT_GE(shaded.clearance, kEdgeMargin) << step.name << " shades no new area";
        ASSERT_GE(whitened.clearance, kEdgeMargin) << step.name << " leaves no area white";

        click(session, step.button);
        std::vector<Check> checks = {
            onGamenIs(shaded.at.x(), shaded.at.y(), grey, "newly inside the region"),
            onGamenIs(whitened.at.x(), whitened.at.y(), white, "newly outside the region")};
        append(checks, tableShows(int(recorded.size())));
        shot = expectEventually(session, step.name, checks);
        shown.push_back(step.after);
        shots.push_back(shot);
    }

    // The name and sum labels show the same pixels exactly when they show the same value.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Case a = shown[i];
            const Case b = shown[j];
            EXPECT_EQ(samePixels(shots[i], outerName, shots[j], outerName), a.outer == b.outer)
                << "outer name after " << a.outer << "," << a.inner << " and " << b.outer << ","
                << b.inner;
            EXPECT_EQ(samePixels(shots[i], innerName, shots[j], innerName), a.inner == b.inner)
                << "inner name after " << a.outer << "," << a.inner << " and " << b.outer << ","
                << b.inner;
            EXPECT_EQ(samePixels(shots[i], sumCaption, shots[j], sumCaption), a.sum() == b.sum())
                << "sum caption after " << a.outer << "," << a.inner << " and " << b.outer << ","
                << b.inner;
        }
    }
    // Likewise the table's columns: each holds the case it was recorded with.
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        for (std::size_t j = i + 1; j < recorded.size(); ++j) {
            const ColumnBoxes a = columnBoxes(int(i));
            const ColumnBoxes b = columnBoxes(int(j));
            const std::string pair = "columns " + std::to_string(i) + " and " + std::to_string(j);
            EXPECT_EQ(samePixels(shot, a.outer, shot, b.outer),
                      recorded[i].outer == recorded[j].outer)
                << pair << ": outer counts";
            EXPECT_EQ(samePixels(shot, a.inner, shot, b.inner),
                      recorded[i].inner == recorded[j].inner)
                << pair << ": inner counts";
            EXPECT_EQ(samePixels(shot, a.sum, shot, b.sum), recorded[i].sum() == recorded[j].sum())
                << pair << ": sums";
        }
    }

    // On the pentagon and triangle the steps end on, 直線: line 1 in the first colour, red; then
    // 青 and line 2 in blue.
    click(session, lineButton);
    drag(session, onGamen(line1From), onGamen(line1To));
    click(session, blueLine);
    drag(session, onGamen(line2From), onGamen(line2To));
    expectEventually(session, "straight-lines", linesShow());

    // メモ: the pen, red and thin, writes on both picture boxes, under line 2.
    click(session, penButton);
    drag(session, onGamen(noteFrom), onGamen(noteTo));
    drag(session, onHyo(tableNoteFrom), onHyo(tableNoteTo));
    std::vector<Check> noteChecks = notesShow();
    append(noteChecks, linesShow());
    append(noteChecks, tableShows(5));
    expectEventually(session, "notes", noteChecks);

    // Both erasers paint white, over the shading too; the straight lines stay. Switching the
    // pen off afterwards hides the eraser's cursor circle.
    click(session, thinEraser);
    drag(session, onGamen(thinFrom), onGamen(thinTo));
    click(session, thickEraser);
    drag(session, onGamen(thickFrom), onGamen(thickTo));
    click(session, penButton);
    std::vector<Check> erasedChecks = erasedNoteShows();
    for (const int x : {612, 862})
        erasedChecks.push_back(pixelIs(onHyo(x, 112), red, "the note on the table"));
    append(erasedChecks, tableShows(5));
    expectEventually(session, "erasers", erasedChecks);

    // 戻る: four columns are left and the table's note is wiped; gamen keeps its drawing.
    click(session, takeBackButton);
    expectEventually(session, "take-back", lessonShows(false));

    // 方眼 shows the grid above the drawing, which stays as it is, and hides it again.
    click(session, gridButton);
    expectEventually(session, "grid-shown", lessonShows(true));
    click(session, gridButton);
    expectEventually(session, "grid-hidden", lessonShows(false));

    // Another window over ours, then gone: the whole drawing comes back.
    const QPoint regionPixel = onGamen(462, 146);
    {
        CoveringWindow cover;
        ASSERT_TRUE(cover.running()) << "xmessage did not start";
        ASSERT_TRUE(waitUntilHidden(session, regionPixel)) << "the covering window never showed";
    }
    expectEventually(session, "uncovered", lessonShows(false));

    // Unmapped and mapped again: the same.
    session.unmapWindow();
    EXPECT_TRUE(waitUntilHidden(session, regionPixel)) << "the window stayed on the screen";
    session.mapWindow();
    expectEventually(session, "mapped-again", lessonShows(false));

    // 初期画面: gamen, the table and the labels are as at start-up.
    click(session, initialScreenButton);
    std::vector<Check> initialChecks = {
        onGamenIs(533, 86, grey, "the region seed pixel"),
        onGamenIs(153, 384, white, "line 1 is gone"),
        onGamenIs(412, 40, white, "line 2 is gone"),
        sameAs(startShot, gamenBox, "gamen"),
        sameAs(startShot, hyoBox, "the table"),
        sameAs(startShot, outerName, "the outer figure's name"),
        sameAs(startShot, innerName, "the inner figure's name"),
        sameAs(startShot, sumCaption, "the sum"),
    };
    append(initialChecks, tableShows(0));
    expectEventually(session, "initial-screen", initialChecks);

    // 終了 ends the program normally.
    click(session, quitButton);
    EXPECT_TRUE(session.waitForExit()) << "the program did not end";
    EXPECT_EQ(session.exitCode(), 0);
}
