#include "desktop/button_repaints.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace {

const QEvent::Type kRelease = QEvent::Type(QEvent::registerEventType());

// What setUpdatesEnabled(true) does to a widget without child widgets, less the update() of the
// whole widget that it schedules.
void allowUpdates(QWidget* widget)
{
    widget->setAttribute(Qt::WA_ForceUpdatesDisabled, false);
    widget->setAttribute(Qt::WA_UpdatesDisabled, false);
}

} // namespace

void ButtonRepaints::hold(QAbstractButton* button)
{
    if (std::any_of(held_.begin(), held_.end(),
                    [button](const Held& h) { return h.button == button; }))
        return;
    if (held_.empty()) {
        // The window's repaint request follows the release, at Qt's low priority, even when the
        // held buttons are all that changed: events posted while the event loop delivers posted
        // events wait for its next pass, and so would the repaint that the release asks for.
        QCoreApplication::postEvent(this, new QEvent(kRelease), Qt::NormalEventPriority);
        QCoreApplication::postEvent(button->window(), new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    }
    held_.push_back({button, lookOf(button), false});
    button->setUpdatesEnabled(false);
    button->installEventFilter(this);
}

bool ButtonRepaints::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        for (Held& h : held_)
            h.painted = h.painted || h.button == watched;
    }
    return false;
}

void ButtonRepaints::customEvent(QEvent* event)
{
    if (event->type() == kRelease)
        release();
}

ButtonRepaints::Look ButtonRepaints::lookOf(const QAbstractButton* button)
{
    return {button->isChecked(),  button->isEnabled(), button->isDown(), button->hasFocus(),
            button->underMouse(), button->text(),      button->font()};
}

void ButtonRepaints::release()
{
    for (const Held& h : held_) {
        h.button->removeEventFilter(this);
        allowUpdates(h.button);
        if (h.painted || lookOf(h.button) != h.before)
            h.button->update();
    }
    held_.clear();
}
