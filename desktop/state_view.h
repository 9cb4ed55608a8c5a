#pragma once

#include "form/controls.h"

#include <QWidget>

// A widget that shows its control's state, as it is now, and tells a screen reader what changed
// of the control's accessible description.
class StateView {
public:
    virtual void showState() = 0;
    const Control& control() const { return control_; }

protected:
    explicit StateView(const Control& control) : control_(control), told_(control.accessible()) {}
    ~StateView() = default;
    // Tells assistive technology what changed of the control's Accessible since the last call.
    void showAccessible(QWidget* self);

private:
    const Control& control_;
    Accessible told_;
};
