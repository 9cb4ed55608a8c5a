#pragma once

#include "tests/form/form_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <vector>

// Mouse input for the window tests, through Qt. QTest remembers which buttons it pressed and sends
// every QTest::mouseMove between a press and its release with them held, straight to the widget.
// Without a held button QTest::mouseMove only moves the cursor, which reaches no hidden widget,
// so hover() sends the plain move itself.

// A pointer move with no button held.
inline void hover(QWidget* box, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), box->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
}

// A drag with one button: pressed at the first point, moved to each following one, released at
// the last (a single point is a click without a move).
inline void drag(QWidget* box, const std::vector<QPoint>& points,
                 Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(box, button, {}, points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        QTest::mouseMove(box, points[i]);
    QTest::mouseRelease(box, button, {}, points.back());
}

// Where a user clicks an option button or a check box: the middle of its indicator and caption.
inline QPoint clickPoint(QAbstractButton* control)
{
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = control->text();
    const bool checkBox = qobject_cast<QCheckBox*>(control) != nullptr;
    return control->style()
        ->subElementRect(checkBox ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect,
                         &option, control)
        .center();
}

// Clicks an option button or a check box where a user would, on its indicator and caption.
inline void clickControl(QAbstractButton* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, clickPoint(control));
}

// A touch screen for QTest's touch events, made once.
inline QPointingDevice* touchScreen()
{
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// One finger down at the first point of the widget, moved through the others, lifted at the last,
// sent to its shown window through Qt's input path.
inline void touchDrag(QWidget* widget, const std::vector<QPoint>& points)
{
    QWidget* window = widget->window();
    const auto at = [&](QPoint p) { return widget->mapTo(window, p); };
    QTest::touchEvent(window, touchScreen()).press(0, at(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i)
        QTest::touchEvent(window, touchScreen()).move(0, at(points[i]));
    QTest::touchEvent(window, touchScreen()).release(0, at(points.back()));
}
