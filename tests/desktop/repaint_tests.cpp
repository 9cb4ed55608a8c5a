#include "tests/desktop/desktop_test_support.h"
#include "tests/desktop/shown_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

// What the window repaints on the offscreen platform. A click paints each button, option button
// and check box at most once, in whole where its look changed and not at all where it did not
// (unless it overlaps a control whose look changed), and the window then shows what a fresh
// paint of it would. A picture box repainted in many pieces shows what it showed before.

namespace {

// Counts the paint events of one widget, and those that covered all of it, until stopped (a
// grab() paints the widget too).
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    void stop() { widget_->removeEventFilter(this); }

    int paints = 0;
    int wholePaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            const QRegion& region = static_cast<QPaintEvent*>(event)->region();
            if (QRegion(widget_->rect()).subtracted(region).isEmpty())
                ++wholePaints;
        }
        return false;
    }

private:
    QWidget* widget_;
};

std::string nameOf(const Control* control)
{
    return control->index() < 0 ? control->name()
                                : control->name() + "(" + std::to_string(control->index()) + ")";
}

// The window as the screen has it: on the offscreen platform, its backing store.
QImage shown(QWidget& window)
{
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage freshPaint(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct Click {
    const char* name;
    void (*before)(Form1&); // set-up, painted before the click
    Control* (*clicked)(Form1&);
    // The buttons whose look the click changes (a few of them, or none).
    std::vector<Control*> (*changes)(Form1&);
};

const Click clicks[] = {
    // Two options are each checked and cleared again, and look as they did.
    {"初期画面 from a pentagon", [](Form1& f) { f.outerSidesButtons(0)->click(); },
     [](Form1& f) -> Control* { return f.initialScreenButton; },
     [](Form1&) { return std::vector<Control*>{}; }},
    {"初期画面 with the pen on and the thick eraser chosen",
     [](Form1& f) {
         f.memoButton->click();
         f.penColourOptions(7)->setValue(true);
     },
     [](Form1& f) -> Control* { return f.initialScreenButton; },
     [](Form1& f) {
         return std::vector<Control*>{f.penColourOptions(7), f.penColourOptions(0),
                                      f.lineColourOptions(3), f.memoButton};
     }},
    {"初期画面 with the line tool on, blue chosen and a line ticked",
     [](Form1& f) {
         f.lineToolButton->click();
         f.lineColourOptions(2)->setValue(true);
         f.lineBoxes(4)->setValue(1);
     },
     [](Form1& f) -> Control* { return f.initialScreenButton; },
     [](Form1& f) {
         return std::vector<Control*>{f.lineColourOptions(2), f.lineColourOptions(3),
                                      f.lineBoxes(4), f.lineToolButton};
     }},
    {"＋ with the pen on", [](Form1& f) { f.memoButton->click(); },
     [](Form1& f) -> Control* { return f.outerSidesButtons(0); },
     [](Form1& f) {
         return std::vector<Control*>{f.penColourOptions(0), f.penColourOptions(9), f.memoButton};
     }},
    {"メモ after the line tool", [](Form1& f) { f.lineToolButton->click(); },
     [](Form1& f) -> Control* { return f.memoButton; },
     [](Form1& f) {
         return std::vector<Control*>{f.penColourOptions(0), f.lineColourOptions(0),
                                      f.lineToolButton};
     }},
    {"直線 after the pen with red chosen",
     [](Form1& f) {
         f.memoButton->click();
         f.penColourOptions(4)->setValue(true);
     },
     [](Form1& f) -> Control* { return f.lineToolButton; },
     [](Form1& f) {
         return std::vector<Control*>{f.penColourOptions(4), f.lineColourOptions(0), f.memoButton};
     }},
    {"全消去 on a table of two columns",
     [](Form1& f) {
         f.recordButton->click();
         f.recordButton->click();
     },
     [](Form1& f) -> Control* { return f.clearTableButton; },
     [](Form1& f) { return std::vector<Control*>{f.takeBackButton}; }},
};

bool contains(const std::vector<const Control*>& controls, const Control* control)
{
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

} // namespace

TEST(Repaints, AClickPaintsEachButtonOnceAndOnlyWhereItsLookChanged)
{
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.name);
        ShownForm shownForm(click.before);
        ASSERT_TRUE(shownForm.active);
        Form1& form = shownForm.form;
        Form1Window& window = shownForm.window;

        Control* const clicked = click.clicked(form);
        std::map<const Control*, QImage> looks;
        std::map<const Control*, std::unique_ptr<PaintCounter>> counters;
        for (Control* control : form.controls()) {
            QWidget* view = window.view(control);
            looks[control] = freshPaint(*view);
            if (control != clicked && qobject_cast<QAbstractButton*>(view))
                counters[control] = std::make_unique<PaintCounter>(view);
        }

        QTest::mouseClick(window.view(clicked), Qt::LeftButton);
        paintPending();
        for (const auto& entry : counters)
            entry.second->stop();

        // Where the look of a control changed: a control that overlaps one is painted there.
        const auto area = [&window](const Control* control) {
            const QWidget* view = window.view(control);
            return QRect(view->mapTo(&window, QPoint()), view->size());
        };
        std::vector<const Control*> changed;
        for (Control* control : form.controls())
            if (control == clicked || freshPaint(*window.view(control)) != looks[control])
                changed.push_back(control);
        for (Control* control : click.changes(form))
            EXPECT_TRUE(contains(changed, control)) << nameOf(control) << " looks as it did";

        for (const auto& [control, counter] : counters) {
            EXPECT_LE(counter->paints, 1) << nameOf(control);
            if (contains(changed, control)) {
                EXPECT_EQ(counter->wholePaints, 1) << nameOf(control) << " changed its look";
                continue;
            }
            const bool overlapped =
                std::any_of(changed.begin(), changed.end(), [&](const Control* other) {
                    return area(other).intersects(area(control));
                });
            if (!overlapped) {
                EXPECT_EQ(counter->paints, 0) << nameOf(control) << " looks as it did";
            }
        }
        EXPECT_EQ(shown(window), freshPaint(window)) << "the window shows a stale picture";
    }
}

namespace {

// Squares of a checkerboard over `size`, each `side` pixels wide.
QRegion checkerboard(QSize size, int side)
{
    QRegion squares;
    for (int y = 0; y < size.height(); y += side)
        for (int x = (y / side) % 2 * side; x < size.width(); x += 2 * side)
            squares += QRect(x, y, side, side);
    return squares;
}

struct Pieces {
    const char* name;
    void (*before)(Form1&);
    PictureBox* (*box)(Form1&);
};

const Pieces pieces[] = {
    {"gamen with the grid, the edges, a straight line and the eraser's circle",
     [](Form1& f) {
         f.gridButton->click();
         f.lineToolButton->click();
         f.pointer(f.gamen->boxId(), PointerEvent::press(MouseButton::Left, 100, 400));
         f.pointer(f.gamen->boxId(), PointerEvent::move(700, 60, {true, false, false}));
         f.pointer(f.gamen->boxId(), PointerEvent::release(MouseButton::Left, 700, 60));
         f.memoButton->click();
         f.penColourOptions(7)->setValue(true);
         f.pointer(f.gamen->boxId(), PointerEvent::move(420, 230));
     },
     [](Form1& f) { return f.gamen; }},
    {"hyo with two columns and the eraser's circle",
     [](Form1& f) {
         f.recordButton->click();
         f.outerSidesButtons(0)->click();
         f.recordButton->click();
         f.memoButton->click();
         f.penColourOptions(3)->setValue(true);
         f.pointer(f.hyo->boxId(), PointerEvent::move(300, 80));
     },
     [](Form1& f) { return f.hyo; }},
};

} // namespace

TEST(Repaints, ABoxRepaintedInPiecesShowsWhatItShowedBefore)
{
    for (const Pieces& piece : pieces) {
        SCOPED_TRACE(piece.name);
        ShownForm shownForm(piece.before);
        ASSERT_TRUE(shownForm.active);
        Form1Window& window = shownForm.window;
        QWidget* box = window.view(piece.box(shownForm.form));
        box->update();
        paintPending();
        const QImage whole = shown(window);

        for (const int side : {7, 40}) {
            box->update(checkerboard(box->size(), side));
            paintPending();
            EXPECT_EQ(shown(window), whole) << "squares of " << side;
        }
    }
}

namespace {

// The label as a plain QLabel with the same settings paints it.
QImage plainLabel(const QLabel& view)
{
    QLabel plain;
    plain.setFont(view.font());
    plain.setPalette(view.palette());
    plain.setAutoFillBackground(view.autoFillBackground());
    plain.setAlignment(view.alignment());
    plain.setContentsMargins(view.contentsMargins());
    plain.resize(view.size());
    plain.setText(view.text());
    return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// A label whose caption changes paints a copy of its look for each caption: after every caption
// change each label paints as QLabel paints it, captions shown before included, and the window
// shows that. It runs again at a device pixel ratio of 2 (desktop_tests.LabelsAtRatio2).
TEST(Repaints, LabelsShowTheirCaptionsAsQLabelPaintsThem)
{
    ShownForm shownForm([](Form1&) {});
    ASSERT_TRUE(shownForm.active);
    Form1& form = shownForm.form;
    Form1Window& window = shownForm.window;
    const struct {
        const char* name;
        CommandButton* clicked;
    } steps[] = {
        {"＋", form.outerSidesButtons(0)},       {"＋ again", form.outerSidesButtons(0)},
        {"inner ＋", form.innerSidesButtons(0)}, {"－", form.outerSidesButtons(1)},
        {"初期画面", form.initialScreenButton},  {"＋ once more", form.outerSidesButtons(0)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        window.click(step.clicked->id());
        paintPending();
        for (const Control* control : form.controls()) {
            if (auto* label = qobject_cast<QLabel*>(window.view(control))) {
                EXPECT_EQ(freshPaint(*label), plainLabel(*label))
                    << nameOf(control) << " \"" << str(label->text()) << "\"";
            }
        }
        // The offscreen platform grabs its screen in logical pixels, so the window's picture
        // is compared at a device pixel ratio of 1 only.
        if (window.devicePixelRatioF() == 1) {
            EXPECT_EQ(shown(window), freshPaint(window)) << "the window shows a stale picture";
        }
    }
}
