#pragma once

#include <QFont>
#include <QObject>
#include <QString>

#include <vector>

class QAbstractButton;

// Holds back the repaints of the form's buttons, option buttons and check boxes while a handler
// changes them, then repaints each at most once, and only if its look differs from the look it
// had when it was first held. A reset sets options more than once (checking an option clears the
// one before, and 初期画面 selects two in turn), and every option Qt repaints costs its own paint
// and slivers of the neighbours it overlaps, even when it ends up as it was.
//
// A held button takes no update requests. It is released by a posted event of normal priority,
// which comes before the window's repaint, posted at low priority: the next frame shows every
// held button as it is then. A repaint that was pending when a button was first held still
// comes, and so the look it had then is the look on the screen or about to be.
class ButtonRepaints : public QObject {
public:
    // To be called before a change to `button`'s look. The button must have no child widgets.
    void hold(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    // What a button's paint shows.
    struct Look {
        bool checked;
        bool enabled;
        bool down;
        bool focused;
        bool hovered;
        QString text;
        QFont font;

        bool operator==(const Look&) const = default;
    };
    static Look lookOf(const QAbstractButton* button);

    struct Held {
        QAbstractButton* button;
        Look before;
        // Painted while held (into the window by a repaint of another widget, or into a
        // picture), with a look the release cannot vouch for.
        bool painted;
    };
    void release();

    std::vector<Held> held_;
};
