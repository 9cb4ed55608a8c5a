#include "tests/random_events/event_generator.h"

#include "tests/form/form_test_support.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr double kFar = 1e6;

constexpr int kButtons[] = {LeftButton, RightButton, MiddleButton};

const char* buttonName(int button)
{
    switch (button) {
    case LeftButton:
        return "left";
    case RightButton:
        return "right";
    case MiddleButton:
        return "middle";
    default:
        return "none";
    }
}

std::string buttonsName(int buttons)
{
    std::string names;
    for (const int b : kButtons) {
        if (buttons & b)
            names += std::string(names.empty() ? "" : "+") + buttonName(b);
    }
    return names;
}

std::vector<int> buttonsIn(int buttons, bool held)
{
    std::vector<int> list;
    for (const int b : kButtons) {
        if (bool(buttons & b) == held)
            list.push_back(b);
    }
    return list;
}

} // namespace

int RandomSource::weighted(const std::vector<int>& weights)
{
    int total = 0;
    for (const int w : weights)
        total += w;
    int r = below(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i])
            return int(i);
        r -= weights[i];
    }
    return int(weights.size()) - 1;
}

EventGenerator::EventGenerator(Form1& form, std::uint64_t seed)
    : form_(form), random_(seed), lastGamen_(form.gamen->width() / 2, form.gamen->height() / 2),
      lastHyo_(form.hyo->width() / 2, form.hyo->height() / 2)
{
    // Weights favour the tool buttons, which open the states the other controls act in, over
    // the side-count buttons and 初期画面, which reset everything. A favoured group gets the
    // clicks that lead into its deep states (seven lines, twelve columns) more often than those
    // that lead out.
    auto add = [this](std::string name, auto* control, ControlGroup group, int weight,
                      int focusWeight) {
        controls_.push_back({std::move(name), control, group, weight, focusWeight});
    };
    auto indexed = [](const char* name, int i) {
        return std::string(name) + "(" + std::to_string(i) + ")";
    };
    add("Command1", form.initialScreenButton, ControlGroup::Figures, 1, 2);
    // Index 0 is ＋, 1 is －.
    for (int i = 0; i < form.outerSidesButtons.count(); ++i)
        add(indexed("Command6", i), form.outerSidesButtons(i), ControlGroup::Figures, 2,
            i == 0 ? 12 : 4);
    for (int i = 0; i < form.innerSidesButtons.count(); ++i)
        add(indexed("Command7", i), form.innerSidesButtons(i), ControlGroup::Figures, 2,
            i == 0 ? 12 : 4);
    add("Command3", form.memoButton, ControlGroup::Pen, 6, 20);
    for (int i = 0; i < form.penColourOptions.count(); ++i)
        add(indexed("Option1", i), form.penColourOptions(i), ControlGroup::Pen, 1, 4);
    add("Command5", form.lineToolButton, ControlGroup::Lines, 8, 30);
    for (int i = 0; i < form.lineColourOptions.count(); ++i)
        add(indexed("Option2", i), form.lineColourOptions(i), ControlGroup::Lines, 1, 3);
    for (int i = 0; i < form.lineBoxes.count(); ++i)
        add(indexed("Check1", i), form.lineBoxes(i), ControlGroup::Lines, 2, 3);
    add("Command8", form.recordButton, ControlGroup::Table, 6, 30);
    add("Command9", form.clearTableButton, ControlGroup::Table, 1, 1);
    add("Command10", form.takeBackButton, ControlGroup::Table, 3, 8);
    add("Command4", form.gridButton, ControlGroup::Grid, 2, 10);
    add("Check3", form.nonClearBox, ControlGroup::Grid, 2, 10);
    startPhase();
}

void EventGenerator::startPhase()
{
    static const std::vector<ControlGroup> focuses{ControlGroup::None,    ControlGroup::Lines,
                                                   ControlGroup::Pen,     ControlGroup::Table,
                                                   ControlGroup::Figures, ControlGroup::Grid};
    focus_ = focuses[std::size_t(random_.weighted({2, 3, 3, 2, 2, 1}))];
    phaseLeft_ = random_.between(100, 1500);
    clickWeights_.clear();
    for (const ClickTarget& c : controls_)
        clickWeights_.push_back(c.group == focus_ ? c.focusWeight : c.weight);
}

Event EventGenerator::next()
{
    if (--phaseLeft_ <= 0)
        startPhase();
    if (grab_)
        return held();
    // Clicks, presses and plain moves; the table and the figures are driven by buttons alone.
    const bool buttons = focus_ == ControlGroup::Table || focus_ == ControlGroup::Figures;
    const std::vector<int> mix = buttons ? std::vector{45, 25, 30} : std::vector{22, 38, 40};
    switch (random_.weighted(mix)) {
    case 0:
        return click();
    case 1:
        return press();
    default:
        return hover();
    }
}

Event EventGenerator::click()
{
    Event event;
    event.kind = EventKind::Click;
    event.control = random_.weighted(clickWeights_);
    releasedBox_ = nullptr;
    return event;
}

// A press with no button held: inside a box, which from now on holds the pointer.
Event EventGenerator::press()
{
    PictureBox* box = chooseBox();
    const QPointF last = lastPoint(box);
    const bool overBox =
        last.x() >= 0 && last.x() < box->width() && last.y() >= 0 && last.y() < box->height();
    if (box == releasedBox_ && overBox && random_.percent(15)) {
        // The second press of a double click, where the first one was released.
        return mouse(EventKind::DoubleClick, box, releasedButton_, last);
    }
    const int button = kButtons[random_.weighted({60, 25, 15})];
    return mouse(EventKind::Press, box, button, insidePoint(box));
}

// A move without a button: only the box under the pointer sees it.
Event EventGenerator::hover()
{
    PictureBox* box = chooseBox();
    return mouse(EventKind::Move, box, NoButton, insidePoint(box));
}

// While a button is held, everything goes to the box that holds the pointer, but for now and then
// a key that clicks the focused control.
Event EventGenerator::held()
{
    const std::vector<int> free = buttonsIn(held_, false);
    const int choice = random_.weighted({74, 16, free.empty() ? 0 : 10, 3});
    if (choice == 3)
        return click();
    if (choice == 0)
        return mouse(EventKind::Move, grab_, NoButton, anyPoint(grab_));
    if (choice == 1) {
        const std::vector<int> down = buttonsIn(held_, true);
        const int button = down[std::size_t(random_.below(int(down.size())))];
        return mouse(EventKind::Release, grab_, button, anyPoint(grab_));
    }
    const int button = free[std::size_t(random_.below(int(free.size())))];
    return mouse(EventKind::Press, grab_, button, anyPoint(grab_));
}

std::vector<Event> EventGenerator::releaseAll()
{
    std::vector<Event> releases;
    while (grab_) {
        const std::vector<int> down = buttonsIn(held_, true);
        const int button = down[std::size_t(random_.below(int(down.size())))];
        releases.push_back(mouse(EventKind::Release, grab_, button, anyPoint(grab_)));
    }
    return releases;
}

// Fills in the event and moves the model of the pointer on: held buttons, grab, last point.
Event EventGenerator::mouse(EventKind kind, PictureBox* box, int button, QPointF at)
{
    if (kind == EventKind::Press || kind == EventKind::DoubleClick) {
        held_ |= button;
        grab_ = box;
        releasedBox_ = nullptr;
    } else if (kind == EventKind::Release) {
        held_ &= ~button;
        if (held_ == NoButton) {
            grab_ = nullptr;
            releasedBox_ = box;
            releasedButton_ = button;
        }
    }
    // None, shift, ctrl, alt, shift and ctrl.
    static const int modifiers[] = {0, 1, 2, 4, 1 | 2};
    Event event;
    event.kind = kind;
    event.box = box;
    event.button = button;
    event.buttons = held_;
    event.at = at;
    event.shift = modifiers[random_.weighted({88, 4, 4, 2, 2})];
    lastPoint(box) = at;
    return event;
}

// Mostly gamen, where the tools act; the pen writes on both. A right press on hyo clears the
// table, so the table's own phase keeps away from it.
PictureBox* EventGenerator::chooseBox()
{
    const std::vector<int> weights = focus_ == ControlGroup::Pen     ? std::vector{3, 2}
                                     : focus_ == ControlGroup::Table ? std::vector{9, 1}
                                                                     : std::vector{3, 1};
    return random_.weighted(weights) == 0 ? form_.gamen : form_.hyo;
}

// A point where the pointer can be over the box: near the last one, anywhere, or on the edge.
QPointF EventGenerator::insidePoint(PictureBox* box)
{
    const double right = box->width() - 1;
    const double bottom = box->height() - 1;
    QPointF p;
    switch (random_.weighted({50, 35, 15})) {
    case 0:
        p = lastPoint(box) + QPointF(random_.between(-24, 24), random_.between(-24, 24));
        p = QPointF(std::clamp(p.x(), 0.0, right), std::clamp(p.y(), 0.0, bottom));
        break;
    case 1:
        p = QPointF(random_.between(0, int(right)), random_.between(0, int(bottom)));
        break;
    default:
        if (random_.percent(50))
            p = QPointF(random_.percent(50) ? 0 : right, random_.between(0, int(bottom)));
        else
            p = QPointF(random_.between(0, int(right)), random_.percent(50) ? 0 : bottom);
    }
    // Positions between pixels, as a scaled screen reports them; still inside the box.
    if (random_.percent(10) && p.x() < right)
        p.rx() += 0.5;
    if (random_.percent(10) && p.y() < bottom)
        p.ry() += 0.5;
    return p;
}

// A point the pointer can reach during a drag: also beyond the box's edges and far outside.
QPointF EventGenerator::anyPoint(PictureBox* box)
{
    const int w = box->width();
    const int h = box->height();
    auto far = [this](double near) {
        return random_.percent(50) ? near : (random_.percent(50) ? kFar : -kFar);
    };
    QPointF p;
    switch (random_.weighted({65, 10, 8, 10, 7})) {
    case 0:
        p = lastPoint(box) + QPointF(random_.between(-24, 24), random_.between(-24, 24));
        break;
    case 1:
        p = QPointF(random_.between(0, w - 1), random_.between(0, h - 1));
        break;
    case 2: {
        const int xs[] = {-1, 0, w - 1, w};
        const int ys[] = {-1, 0, h - 1, h};
        p = QPointF(random_.percent(50) ? xs[random_.below(4)] : random_.between(0, w - 1),
                    random_.percent(50) ? ys[random_.below(4)] : random_.between(0, h - 1));
        break;
    }
    case 3:
        p = QPointF(random_.between(-w, 2 * w), random_.between(-h, 2 * h));
        break;
    default:
        p = QPointF(far(random_.between(0, w - 1)), far(random_.between(0, h - 1)));
        if (std::abs(p.x()) < kFar && std::abs(p.y()) < kFar)
            p.rx() = random_.percent(50) ? kFar : -kFar;
    }
    if (random_.percent(10))
        p.rx() += 0.5;
    if (random_.percent(10))
        p.ry() += 0.5;
    return p;
}

Update EventGenerator::send(const Event& event) const
{
    if (event.kind == EventKind::Click)
        return form_.click(controls_[std::size_t(event.control)].control->id());
    const PointerEvent::Kind kind = event.kind == EventKind::Move      ? PointerEvent::Kind::Move
                                    : event.kind == EventKind::Release ? PointerEvent::Kind::Release
                                                                       : PointerEvent::Kind::Press;
    const PointerEvent pointer =
        codedPointerEvent(kind, kind == PointerEvent::Kind::Move ? NoButton : event.button,
                          event.buttons, event.shift, float(event.at.x()), float(event.at.y()));
    return form_.pointer(event.box->boxId(), pointer);
}

std::string EventGenerator::describe(const Event& event) const
{
    std::ostringstream out;
    const char* box = event.box == form_.gamen ? "gamen" : "hyo";
    auto at = [&out, &event] { out << "(" << event.at.x() << ", " << event.at.y() << ")"; };
    switch (event.kind) {
    case EventKind::Click:
        out << "click " << controls_[std::size_t(event.control)].name;
        return out.str();
    case EventKind::Press:
    case EventKind::DoubleClick:
        out << (event.kind == EventKind::Press ? "press " : "double-click ")
            << buttonName(event.button) << " on " << box << " at ";
        at();
        break;
    case EventKind::Move:
        out << "move on " << box << " to ";
        at();
        break;
    case EventKind::Release:
        out << "release " << buttonName(event.button) << " on " << box << " at ";
        at();
        break;
    }
    if (event.buttons != NoButton)
        out << ", holding " << buttonsName(event.buttons);
    for (const auto& [modifier, name] :
         {std::pair{1, "shift"}, std::pair{2, "ctrl"}, std::pair{4, "alt"}}) {
        if (event.shift & modifier)
            out << " +" << name;
    }
    return out.str();
}
