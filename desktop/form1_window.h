#pragma once

#include "desktop/announcer.h"
#include "desktop/control_views.h"
#include "desktop/picture_box_view.h"
#include "form/form1.h"

#include <QButtonGroup>
#include <QWidget>

#include <unordered_map>

// The desktop's view of the form: the window and one widget for each control of the form's
// layout, which pass the user's input to the controls. At the end of each input the window takes
// the form's update and shows it: each changed control's state on its widget, each picture box's
// changed rectangle scheduled for repainting, the caption; 終了 closes it. The form must outlive
// its window.
class Form1Window : public QWidget {
public:
    explicit Form1Window(Form1& form);
    ~Form1Window() override;

    Form1& form() { return form_; }
    // The widget that shows `control`.
    QWidget* view(const Control* control) const { return views_.at(control); }
    PictureBoxView* view(const PictureBox* box) const;

private:
    void showUpdate(const Form1Update& update);

    Form1& form_;
    // The form's option buttons, one exclusive group.
    QButtonGroup options_;
    std::unordered_map<const Control*, QWidget*> views_;
    // The widgets that show a control's state.
    std::unordered_map<const Control*, StateView*> stateViews_;
    // Says each update's announcement to a screen reader.
    Announcer* announcer_;
};
