#pragma once

#include "tests/form/form_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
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

// Clicks an option button or a check box where a user would, on its indicator and caption.
inline void clickControl(QAbstractButton* control)
{
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = control->text();
    const bool checkBox = qobject_cast<QCheckBox*>(control) != nullptr;
    const QRect area = control->style()->subElementRect(checkBox ? QStyle::SE_CheckBoxClickRect
                                                                 : QStyle::SE_RadioButtonClickRect,
                                                        &option, control);
    QTest::mouseClick(control, Qt::LeftButton, {}, area.center());
}
