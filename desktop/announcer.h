#pragma once

#include <QString>
#include <QWidget>

// Where the window's announcements reach a screen reader: an object of the notification role
// without size or pixels. Qt 6.4 has no announcement event (QAccessibleAnnouncementEvent came in
// 6.8), so each announcement becomes the object's name and the object is shown again: AT-SPI
// reports a name change and the state "showing" set, and Orca speaks a notification that shows,
// without moving the focus.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
    const QString& text() const { return text_; }

private:
    QString text_;
};
