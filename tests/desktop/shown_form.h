#pragma once

#include "tests/desktop/desktop_test_support.h"

#include <QApplication>
#include <QTest>

// One pass of the event loop, as between two user actions: it paints all that is pending (every
// dirty widget's paintEvent, then the flush of the backing store).
inline void paintPending()
{
    QApplication::processEvents();
}

// The program's form and window as main.cpp makes them, the window shown, active (where the
// platform activates it within Qt's wait) and painted after the set-up `before`.
struct ShownForm : DesktopForm {
    explicit ShownForm(void (*before)(Form1&) = [](Form1&) {})
    {
        window.show();
        active = QTest::qWaitForWindowActive(&window);
        before(form);
        window.showUpdate(form.takeUpdate());
        paintPending();
    }
    bool active = false;
};
