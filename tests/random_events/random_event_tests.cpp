#include "tests/form/form_test_support.h"
#include "tests/random_events/event_generator.h"
#include "tests/random_events/window_invariants.h"

#include "desktop/form1_window.h"

#include "canvas/rgb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <sstream>

#include <dlfcn.h>

namespace {

// Fixed so that every run in CI sends the same events; RANDOM_EVENTS_SEED (decimal, or hex
// with 0x) chooses another random seed.
constexpr std::uint64_t kDefaultSeed = 0x5EED2024;
constexpr int kEventCount = 200000;

std::uint64_t seedValue()
{
    const char* text = std::getenv("RANDOM_EVENTS_SEED");
    return text && *text ? std::strtoull(text, nullptr, 0) : kDefaultSeed;
}

// The last events sent, for the failure message.
class EventLog {
public:
    void add(long index, std::string line)
    {
        lines_.push_back("  " + std::to_string(index) + ": " + std::move(line));
        if (lines_.size() > 24)
            lines_.pop_front();
    }
    std::string tail() const
    {
        std::string text;
        for (const std::string& line : lines_)
            text += line + "\n";
        return text;
    }

private:
    std::deque<std::string> lines_;
};

// What a sanitizer's report cannot show by itself: which random sequence and which event.
struct Position {
    std::uint64_t seed = 0;
    long index = 0;
    const EventLog* log = nullptr;
};
Position current;

void reportPosition()
{
    std::fprintf(stderr, "random events: seed value %llu, event %ld; last events:\n%s",
                 static_cast<unsigned long long>(current.seed), current.index,
                 current.log ? current.log->tail().c_str() : "");
}

// A sanitizer's report ends the process before gtest can say anything, so the sanitizers are
// asked to call `callback` (or nothing, for nullptr) first. GCC builds AddressSanitizer and
// UndefinedBehaviorSanitizer as two runtimes (sonames of GCC 12), each with its own callback;
// without the sanitizers neither is loaded and nothing happens.
void onSanitizerReport(void (*callback)())
{
    for (const char* runtime : {"libasan.so.8", "libubsan.so.1"}) {
        void* library = dlopen(runtime, RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            continue;
        using Setter = void (*)(void (*)());
        if (void* set = dlsym(library, "__sanitizer_set_death_callback"))
            reinterpret_cast<Setter>(set)(callback);
        dlclose(library);
    }
}

// While it lives, a sanitizer's report is preceded by the position in the random sequence.
class PositionOnSanitizerReport {
public:
    PositionOnSanitizerReport(std::uint64_t seed, const EventLog& log)
    {
        current = {seed, 0, &log};
        onSanitizerReport(reportPosition);
    }
    ~PositionOnSanitizerReport()
    {
        onSanitizerReport(nullptr);
        current = {};
    }
};

PixelRect whole(const PixelCanvas& canvas)
{
    return {0, 0, canvas.width(), canvas.height()};
}

// The pixels a pen segment from `from` to `to` can reach, with room for its round ends.
PixelRect segmentArea(QPointF from, QPointF to, int width)
{
    const double pad = width / 2 + 2;
    auto bound = [](double v) { return int(std::clamp(v, -1e7, 1e7)); };
    return {bound(std::floor(std::min(from.x(), to.x()) - pad)),
            bound(std::floor(std::min(from.y(), to.y()) - pad)),
            bound(std::ceil(std::max(from.x(), to.x()) + pad)) + 1,
            bound(std::ceil(std::max(from.y(), to.y()) + pad)) + 1};
}

// What an event may paint, known before it is sent. A right press on gamen and every reset of
// the figures leave gamen holding only the figures' shading and marks; a move with the pen
// down can reach the pixels around its segment from the box's last pointer position; the
// table's buttons and a right press on the table repaint all of it.
struct Painted {
    bool redrawsGamen = false;
    PixelRect gamen;
    PixelRect hyo;
};

Painted mayPaint(const Form1& form, const EventGenerator& events, const Event& e)
{
    Painted painted;
    if (e.kind == EventKind::Click) {
        const Control* c = events.controls()[std::size_t(e.control)].control;
        painted.redrawsGamen = c == form.initialScreenButton || c == form.outerSidesButtons(0) ||
                               c == form.outerSidesButtons(1) || c == form.innerSidesButtons(0) ||
                               c == form.innerSidesButtons(1);
        if (c == form.initialScreenButton || c == form.recordButton || c == form.clearTableButton ||
            c == form.takeBackButton)
            painted.hyo = whole(form.hyo->canvas());
        return painted;
    }
    const bool rightPress =
        (e.kind == EventKind::Press || e.kind == EventKind::DoubleClick) && e.button == RightButton;
    const bool stroke = e.kind == EventKind::Move && form.pen.drawing();
    if (e.box == form.gamen) {
        painted.redrawsGamen = rightPress;
        if (stroke)
            painted.gamen = segmentArea({form.gamen->lastPointer().x, form.gamen->lastPointer().y},
                                        e.at, form.gamen->canvas().DrawWidth());
    } else if (rightPress) {
        painted.hyo = whole(form.hyo->canvas());
    } else if (stroke) {
        painted.hyo = segmentArea({form.hyo->lastPointer().x, form.hyo->lastPointer().y}, e.at,
                                  form.hyo->canvas().DrawWidth());
    }
    return painted;
}

// The picture each pair of figures has on gamen right after a reset, taken from a window of its
// own whose side counts are the only thing ever changed; each is checked once to hold palette
// colours only.
class FigurePictures {
public:
    // What differs between gamen and the picture of its figures, or an empty string.
    std::string differenceFrom(const Form1& form)
    {
        const int n = form.figure.outerCount;
        const int m = form.figure.innerCount;
        auto found = pictures_.find({n, m});
        if (found == pictures_.end()) {
            while (window_.figure.outerCount != n)
                window_.outerSidesButtons(window_.figure.outerCount < n ? 0 : 1)->click();
            while (window_.figure.innerCount != m)
                window_.innerSidesButtons(window_.figure.innerCount < m ? 0 : 1)->click();
            const PixelCanvas& picture = window_.gamen->canvas();
            if (std::string bad = nonPalettePixel(picture, whole(picture)); !bad.empty())
                return "the figures' own picture has " + bad;
            const Rgb* bits = picture.bits();
            found = pictures_
                        .emplace(std::pair{n, m},
                                 std::vector<Rgb>(bits, bits + picture.width() * picture.height()))
                        .first;
        }
        const PixelCanvas& gamen = form.gamen->canvas();
        const std::vector<Rgb>& picture = found->second;
        if (std::memcmp(picture.data(), gamen.bits(), picture.size() * sizeof(Rgb)) == 0)
            return {};
        const auto at = std::mismatch(picture.begin(), picture.end(), gamen.bits()).first;
        const long i = at - picture.begin();
        std::ostringstream out;
        out << "gamen differs from the picture of its figures at (" << i % gamen.width() << ", "
            << i / gamen.width() << "): 0x" << std::hex << gamen.bits()[i] << " for 0x" << *at;
        return out.str();
    }

private:
    Form1 window_{testText()};
    std::map<std::pair<int, int>, std::vector<Rgb>> pictures_;
};

// States worth reaching; a sequence that never gets there proves little about them.
struct Reached {
    bool allSevenLines = false;
    bool fullTable = false;
    bool largestFigures = false;
    bool gridShown = false;
    bool strokeOnGamen = false;
    bool strokeOnHyo = false;
    bool rightPressDuringLineDrag = false;
    bool rightPressDuringStroke = false;

    std::string missing() const
    {
        std::string text;
        const std::pair<bool, const char*> states[] = {
            {allSevenLines, "all seven lines drawn"},
            {fullTable, "twelve columns recorded"},
            {largestFigures, "octagon around heptagon"},
            {gridShown, "grid shown"},
            {strokeOnGamen, "a pen stroke on gamen"},
            {strokeOnHyo, "a pen stroke on hyo"},
            {rightPressDuringLineDrag, "a right press while a line is dragged"},
            {rightPressDuringStroke, "a right press during a pen stroke"}};
        for (const auto& [reached, name] : states) {
            if (!reached)
                text += std::string(text.empty() ? "" : ", ") + name;
        }
        return text;
    }
};

void noteReached(Reached& reached, const Form1& form, const Event& e)
{
    const ToolState& t = form.tool;
    bool allDrawn = true;
    for (int i = 0; i < form.lineBoxes.count(); ++i)
        allDrawn =
            allDrawn && form.lineBoxes(i)->Value() == 1 && !form.straightLines(i)->isParked();
    reached.allSevenLines |= allDrawn;
    reached.fullTable |= form.resultTable.count() == 12;
    reached.largestFigures |= form.figure.outerCount == 8 && form.figure.innerCount == 7;
    reached.gridShown |= t.gridShown;
    // Read before the event is sent: the state the event meets.
    if (e.kind == EventKind::Move && form.pen.drawing())
        (e.box == form.gamen ? reached.strokeOnGamen : reached.strokeOnHyo) = true;
    if ((e.kind == EventKind::Press || e.kind == EventKind::DoubleClick) &&
        e.button == RightButton) {
        reached.rightPressDuringLineDrag |= form.lineTool.dragSlot() && e.box == form.gamen;
        reached.rightPressDuringStroke |= form.pen.drawing();
    }
}

// Sends `count` random events from this seed value to a window and checks every rule after
// each; then lets go of the held buttons and clicks 初期画面, which must give the screen of a
// fresh window and an empty table. Returns false when a rule broke (and the sequence stopped).
bool runRandomEvents(std::uint64_t seed, long count, Reached& reached)
{
    Form1 form(testText());
    // A desktop window shows the form, so that now and then all of it can be painted.
    Form1Window window(form);
    const PixelCanvas& gamen = form.gamen->canvas();
    const PixelCanvas& hyo = form.hyo->canvas();
    const QSize gamenSize(gamen.width(), gamen.height());
    const QSize hyoSize(hyo.width(), hyo.height());
    EventGenerator events(form, seed);
    FigurePictures pictures;
    EventLog log;
    const PositionOnSanitizerReport position(seed, log);
    Rgb draggedColour = 0;

    auto sendAndCheck = [&](long index, const Event& e) {
        current.index = index;
        log.add(index, events.describe(e));
        noteReached(reached, form, e);
        Painted painted = mayPaint(form, events, e);
        // Now and then the whole of both bitmaps, for a write where none was expected, and a
        // paint of the whole window, which draws every line object wherever it lies.
        if (index % 1024 == 0) {
            painted.gamen = whole(gamen);
            painted.hyo = whole(hyo);
        }
        if (index % 512 == 0)
            window.grab();
        const bool wasDragging = form.lineTool.dragSlot().has_value();
        window.showUpdate(events.send(e));
        // The line being dragged keeps the colour chosen at its press, whatever is chosen since.
        if (!wasDragging && form.lineTool.dragSlot().has_value())
            draggedColour = QBColor(form.lineTool.colour().value);

        std::string broken = brokenRule(form, events.grab());
        if (broken.empty() && (QSize(gamen.width(), gamen.height()) != gamenSize ||
                               QSize(hyo.width(), hyo.height()) != hyoSize))
            broken = "a bitmap changed its size";
        // The rubber band: a line being dragged ends where the pointer is, however far out.
        if (broken.empty() && form.lineTool.dragSlot().has_value() &&
            form.straightLines(form.lineTool.dragSlot().value().index())->BorderColor() !=
                draggedColour)
            broken = "the line being dragged is not in the colour chosen at its press";
        if (broken.empty() && e.kind == EventKind::Move && e.box == form.gamen &&
            form.lineTool.dragSlot().has_value()) {
            const LineObject* line = form.straightLines(form.lineTool.dragSlot().value().index());
            if (line->X2() != float(e.at.x()) || line->Y2() != float(e.at.y()))
                broken = "the line being dragged does not end at the pointer";
        }
        if (broken.empty() && painted.redrawsGamen)
            broken = pictures.differenceFrom(form);
        if (broken.empty())
            if (std::string bad = nonPalettePixel(gamen, painted.gamen); !bad.empty())
                broken = "gamen " + bad;
        if (broken.empty())
            if (std::string bad = nonOpaquePixel(hyo, painted.hyo); !bad.empty())
                broken = "hyo " + bad;
        if (broken.empty())
            return true;
        ADD_FAILURE() << "seed value " << seed << ", event " << index << ": " << broken
                      << "\nlast events:\n"
                      << log.tail();
        return false;
    };

    long index = 0;
    for (; index < count; ++index) {
        if (!sendAndCheck(index, events.next()))
            return false;
    }
    for (const Event& release : events.releaseAll()) {
        if (!sendAndCheck(index++, release))
            return false;
    }
    Event initialScreen;
    initialScreen.kind = EventKind::Click;
    for (std::size_t i = 0; i < events.controls().size(); ++i) {
        if (events.controls()[i].control == form.initialScreenButton)
            initialScreen.control = int(i);
    }
    if (!sendAndCheck(index, initialScreen))
        return false;

    const Form1 fresh(testText());
    const PixelCanvas& freshGamen = fresh.gamen->canvas();
    long differing = 0;
    QPoint first;
    for (int y = 0; y < gamen.height(); ++y) {
        for (int x = 0; x < gamen.width(); ++x) {
            if (gamen.pixel(x, y) != freshGamen.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
        }
    }
    EXPECT_EQ(differing, 0) << "seed value " << seed << ": after 初期画面 gamen differs from a "
                            << "fresh window's, first at (" << first.x() << ", " << first.y()
                            << ")";
    EXPECT_EQ(form.resultTable.count(), 0) << "seed value " << seed;
    const long white = std::count(hyo.bits(), hyo.bits() + hyo.width() * hyo.height(), QBColor(15));
    EXPECT_EQ(white, long(hyo.width()) * hyo.height())
        << "seed value " << seed << ": white pixels of hyo after 初期画面";
    for (int i = 0; i < form.straightLines.count(); ++i)
        EXPECT_TRUE(form.straightLines(i)->isParked())
            << "seed value " << seed << ": Line4(" << i << ")";
    EXPECT_EQ(form.pen.colour(), fresh.pen.colour()) << "seed value " << seed;
    EXPECT_EQ(form.lineTool.colour(), fresh.lineTool.colour()) << "seed value " << seed;
    EXPECT_EQ(gamen.DrawWidth(), 3) << "seed value " << seed;
    EXPECT_EQ(hyo.DrawWidth(), 3) << "seed value " << seed;
    return true;
}

} // namespace

// Every rule of the window holds after each of more than 100,000 random clicks, presses, moves
// and releases, and 初期画面 then restores the starting screen. The sequence must also have
// reached the deep states (full table, seven lines, strokes cut by the right button), or it
// proved little about them.
TEST(RandomEvents, EveryEventKeepsTheRulesAndTheInitialScreenRestoresTheStart)
{
    const std::uint64_t seed = seedValue();
    Reached reached;
    if (runRandomEvents(seed, kEventCount, reached)) {
        EXPECT_EQ(reached.missing(), "") << "seed value " << seed << " never reached these states";
    }
}
