#pragma once

#include "widgets/controls.h"

#include <QWidget>

#include <functional>

// A widget that shows a control's state, the whole of it as each update hands it over, and tells
// a screen reader what changed of the control's accessible description.
class StateView {
public:
    // Shows `state`, and tells assistive technology what changed of its Accessible.
    void show(ControlState state);
    ControlId id() const { return id_; }
    // The state shown now.
    const ControlState& state() const { return state_; }

protected:
    // `self` is the widget that is this view.
    StateView(const Control& control, QWidget* self)
        : id_(control.id()), state_(control.state()), self_(self)
    {
    }
    ~StateView() = default;
    // Shows what differs of `state` from state(), as its kind of widget shows it.
    virtual void showState(const ControlState& state) = 0;

private:
    ControlId id_;
    ControlState state_;
    QWidget* self_;
};

// What a view does with a user's click on its control: pass it to the window.
using ClickHandler = std::function<void(ControlId)>;
