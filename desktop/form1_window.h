#pragma once

#include "desktop/announcer.h"
#include "desktop/control_views.h"
#include "desktop/picture_box_view.h"
#include "form/form1.h"

#include <QButtonGroup>
#include <QWidget>

#include <vector>

// The desktop's view of the form: the window and one widget for each control of the form's
// layout. Each user input goes to the form by the control's or the box's id, and the update the
// form returns is shown: each changed control's state on its widget, each picture box's changed
// rectangle scheduled for repainting, the caption, the announcement; 終了 closes it. The form
// must outlive its window.
class Form1Window : public QWidget {
public:
    explicit Form1Window(Form1& form);

    // A user's input, as the widgets pass it on, and the update it makes shown.
    void click(ControlId id);
    void pointer(BoxId box, const PointerEvent& event);
    // Shows an update the form handed out another way (a test driving the form itself).
    void showUpdate(Update update);

    // The widget that shows `control`.
    QWidget* view(const Control* control) const
    {
        return views_.at(std::size_t(control->id().index));
    }
    PictureBoxView* view(const PictureBox* box) const;

private:
    Form1& form_;
    // The form's option buttons, one exclusive group.
    QButtonGroup options_;
    // [id.index]: the widget of each control, and its part that shows the control's state.
    std::vector<QWidget*> views_;
    std::vector<StateView*> stateViews_;
    std::vector<PictureBoxView*> boxViews_;
    // Says each update's announcement to a screen reader.
    Announcer* announcer_;
};
