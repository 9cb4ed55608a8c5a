// The whole lesson of tests/lessons/whole-lesson.lesson on a real display, replayed as every
// lesson is (tests/display/display_replay.h), with what its format cannot say: the pixels each
// figure step must shade and whiten, worked out from the preset figures' geometry; the names and
// the sum shown in the same pixels exactly when they show the same value, and the table's columns
// printed alike exactly when they hold the same counts; the drawing shown again after another
// window covered the program and after it was unmapped and mapped; and 終了.
#include "model/figure_state.h"
#include "model/preset_figures.h"
#include "tests/display/display_replay.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

const QColor white = rgb(255, 255, 255);
const QColor grey = rgb(192, 192, 192);

// gamen's size, for the scan of its pixels.
const QSize gamenSize(846, 462);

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
    for (int y = 4; y < gamenSize.height() - 4; y += 2) {
        for (int x = 4; x < gamenSize.width() - 4; x += 2) {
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
};

// Takes screenshots until every check holds, for up to five seconds; then reports each check
// that still fails and saves the last shot as lesson-<step>.png beside the test.
void expectEventually(const DisplaySession& session, const std::string& step,
                      const std::vector<Check>& checks)
{
    QImage shot;
    const auto all = [&](const QImage& s) {
        return std::all_of(checks.begin(), checks.end(),
                           [&](const Check& c) { return c.holds(s); });
    };
    if (eventually(session, all, shot))
        return;
    for (const Check& c : checks)
        if (!c.holds(shot))
            ADD_FAILURE() << step << ": " << c.what;
    shot.save(QString::fromStdString("lesson-" + step + ".png"));
}

Check pixelIs(QPoint client, QColor colour, const std::string& what)
{
    return {what + " at client (" + std::to_string(client.x()) + ", " + std::to_string(client.y()) +
                ") is " + colour.name().toStdString(),
            [=](const QImage& shot) {
                return shot.valid(client) && shot.pixelColor(client) == colour;
            }};
}

Check sameAs(const QImage& reference, QRect box, const std::string& what)
{
    return {what + " shows what it showed before",
            [=](const QImage& shot) { return samePixels(shot, box, reference, box); }};
}

struct Case {
    int outer;
    int inner;
    int sum() const { return (outer + inner) * 180; }
    bool operator==(const Case&) const = default;
};

Case caseOf(const Form1& form)
{
    return {form.figure.outerCount, form.figure.innerCount};
}

// A figure step from `before` to `after`: a pixel that became region is shaded and one that left
// it is white, each the pixel clearest of every edge and angle mark.
void expectFigureStep(const DisplaySession& session, QPoint gamen, Case before, Case after)
{
    const std::string step = "from " + std::to_string(before.outer) + "," +
                             std::to_string(before.inner) + " to " + std::to_string(after.outer) +
                             "," + std::to_string(after.inner);
    const Figures was = presetFigures(before.outer, before.inner);
    const Figures is = presetFigures(after.outer, after.inner);
    const Pick shaded = bestPixel([&](QPointF p) {
        return std::min({regionDepth(is, p), -regionDepth(was, p), arcClearance(is, p)});
    });
    const Pick whitened =
        bestPixel([&](QPointF p) { return std::min(-regionDepth(is, p), regionDepth(was, p)); });
    ASSERT_GE(shaded.clearance, kEdgeMargin) << step << " shades no new area";
    ASSERT_GE(whitened.clearance, kEdgeMargin) << step << " leaves no area white";
    expectEventually(session, step,
                     {pixelIs(gamen + shaded.at, grey, "newly inside the region"),
                      pixelIs(gamen + whitened.at, white, "newly outside the region")});
}

// A shot of the screen and the case it shows.
struct Seen {
    Case shows;
    QImage shot;
};

// The name and sum labels show the same pixels exactly when they show the same value.
void expectLabelsAlikeByValue(const std::vector<Seen>& seen, const DisplayReplay& replay)
{
    const QRect outerName = replay.placeOf("Label6");
    const QRect innerName = replay.placeOf("Label8");
    const QRect sumCaption = replay.placeOf("Label10");
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const Case a = seen[i].shows;
            const Case b = seen[j].shows;
            const QImage& x = seen[i].shot;
            const QImage& y = seen[j].shot;
            const std::string pair = "shots " + std::to_string(i) + " and " + std::to_string(j);
            EXPECT_EQ(samePixels(x, outerName, y, outerName), a.outer == b.outer)
                << pair << ": the outer figure's name";
            EXPECT_EQ(samePixels(x, innerName, y, innerName), a.inner == b.inner)
                << pair << ": the inner figure's name";
            EXPECT_EQ(samePixels(x, sumCaption, y, sumCaption), a.sum() == b.sum())
                << pair << ": the sum";
        }
    }
}

// Likewise the table's columns: two print alike exactly when they hold the same counts.
void expectColumnsAlikeByCounts(const QImage& shot, QRect hyo, const LessonStep& step)
{
    const auto& columns = step.columns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        for (std::size_t j = i + 1; j < columns.size(); ++j) {
            const std::vector<QRect> a = columnBoxes(hyo, int(i));
            const std::vector<QRect> b = columnBoxes(hyo, int(j));
            const bool same[] = {columns[i].outer == columns[j].outer,
                                 columns[i].inner == columns[j].inner,
                                 columns[i].sum == columns[j].sum};
            for (std::size_t row = 0; row < a.size(); ++row)
                EXPECT_EQ(samePixels(shot, a[row], shot, b[row]), same[row])
                    << "line " << step.line << ", columns " << i << " and " << j << ", row " << row;
        }
    }
}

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

// Waits until gamen no longer shows what it showed in the shot: the window is hidden.
bool waitUntilHidden(const DisplaySession& session, QRect gamen, const QImage& shown)
{
    QImage shot;
    return eventually(
        session, [&](const QImage& s) { return !samePixels(s, gamen, shown, gamen); }, shot);
}

// Another window over the program's, then gone, and the program's unmapped and mapped again:
// both boxes show again what they showed in the shot.
void expectShownAgainWhenUncovered(DisplayReplay& replay, const QImage& shown)
{
    const QRect gamen = replay.placeOf("gamen");
    const QRect hyo = replay.placeOf("hyo");
    const std::vector<Check> again = {sameAs(shown, gamen, "gamen"), sameAs(shown, hyo, "hyo")};
    {
        CoveringWindow cover;
        ASSERT_TRUE(cover.running()) << "xmessage did not start";
        ASSERT_TRUE(waitUntilHidden(replay.session(), gamen, shown))
            << "the covering window never showed";
    }
    expectEventually(replay.session(), "uncovered", again);

    replay.session().unmapWindow();
    EXPECT_TRUE(waitUntilHidden(replay.session(), gamen, shown))
        << "the window stayed on the screen";
    replay.session().mapWindow();
    expectEventually(replay.session(), "mapped-again", again);
}

} // namespace

TEST(RealDisplay, AWholeLesson)
{
    const std::vector<Lesson> lessons = readLessons(lessonFolder());
    const auto whole = std::find_if(lessons.begin(), lessons.end(),
                                    [](const Lesson& l) { return l.name == "a-whole-lesson"; });
    ASSERT_NE(whole, lessons.end()) << "no lesson a-whole-lesson in " << lessonFolder();
    DisplayReplay replay;
    ASSERT_TRUE(replay.started()) << "the start-up screen";
    const QRect hyo = replay.placeOf("hyo");
    std::vector<Seen> seen = {{caseOf(replay.core()), replay.shot()}};
    bool covered = false;
    for (const LessonStep& step : whole->steps) {
        const Case before = caseOf(replay.core());
        replay.step(*whole, step);
        const Case after = caseOf(replay.core());
        if (before != after) {
            expectFigureStep(replay.session(), replay.placeOf("gamen").topLeft(), before, after);
            seen.push_back({after, replay.settled(whereIn(*whole, step))});
        }
        if (step.kind == LessonStep::Kind::Table && !step.overNotes)
            expectColumnsAlikeByCounts(replay.shot(), hyo, step);
        if (step.kind == LessonStep::Kind::Mark && step.target == "drawing") {
            expectShownAgainWhenUncovered(replay, replay.marked(step.target));
            covered = true;
        }
    }
    EXPECT_TRUE(covered) << "the lesson has no mark drawing";
    // 初期画面 at the lesson's end: the labels as at start-up.
    seen.push_back({caseOf(replay.core()), replay.settled("the lesson's end")});
    expectLabelsAlikeByValue(seen, replay);

    // 終了 ends the program normally.
    replay.click("Command2");
    EXPECT_TRUE(replay.session().waitForExit()) << "the program did not end";
    EXPECT_EQ(replay.session().exitCode(), 0);
}
