#pragma once

#include "desktop/button_repaints.h"
#include "desktop/picture_box_view.h"
#include "form/form1.h"

#include <QButtonGroup>
#include <QWidget>

#include <unordered_map>

// The desktop's view of the form: the window and one widget for each control of the form's
// layout, which follow the controls' changes and pass the user's input to them. The form must
// outlive its window.
class Form1Window : public QWidget {
public:
    explicit Form1Window(Form1& form);
    ~Form1Window() override;

    Form1& form() { return form_; }
    // The widget that shows `control`.
    QWidget* view(const Control* control) const { return views_.at(control); }
    PictureBoxView* view(const PictureBox* box) const;

private:
    Form1& form_;
    ButtonRepaints repaints_;
    // The form's option buttons, one exclusive group.
    QButtonGroup options_;
    std::unordered_map<const Control*, QWidget*> views_;
};
