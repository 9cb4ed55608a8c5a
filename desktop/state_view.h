#pragma once

#include "widgets/controls.h"

#include <QWidget>

// A widget that shows its control's state, as it is now, and tells a screen reader what changed
// of the control's accessible description.
class StateView {
public:
    // Shows the control's state, and tells assistive technology what changed of its Accessible
    // since the last call.
    void show()
    {
        showState();
        showAccessible();
    }
    const Control& control() const { return control_; }

protected:
    // `self` is the widget that is this view.
    StateView(const Control& control, QWidget* self)
        : control_(control), self_(self), told_(control.accessible())
    {
    }
    ~StateView() = default;
    virtual void showState() = 0;

private:
    void showAccessible();

    const Control& control_;
    QWidget* self_;
    Accessible told_;
};
