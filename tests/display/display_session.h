#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>

// The program running on the current X display, found by its caption, with real clicks and
// drags sent by xdotool and screenshots of its client area.
class DisplaySession {
public:
    DisplaySession();
    ~DisplaySession();

    bool started() const { return !windowId_.isEmpty(); }
    QImage screenshot() const;
    // Waits until the pixel at (x, y) of the client area has the colour, up to a few seconds.
    bool waitForPixel(int x, int y, QColor colour) const;
    void click(int x, int y, int button = 1) const;
    void drag(int x1, int y1, int x2, int y2, int steps = 8) const;
    // Pressed at the first point with the button (1 left, 3 right), moved to each further one,
    // released at the last.
    void dragThrough(const QList<QPoint>& points, int button = 1) const;
    // Space with the keyboard's focus on the control at (x, y): the button pressed there and
    // released off it, which focuses it without a click, then Space.
    void pressSpace(int x, int y) const;
    // Everything the program wrote to stderr so far.
    QString errors();
    bool waitForExit();
    int exitCode() const { return program_.exitCode(); }
    // Takes the window off the screen and puts it back, as an X client other than the program.
    void unmapWindow() const;
    void mapWindow() const;

private:
    QProcess program_;
    QString windowId_;
    QString errors_;
};

inline QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

// Some pixel of the box is dark: printed text (black, with grey antialiased edges) is there.
inline bool hasInk(const QImage& shot, QRect box)
{
    if (!shot.rect().contains(box))
        return false;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 96)
                return true;
    return false;
}

// Whether the box holds any of the table's own print: a grey, which no pen colour is.
inline bool hasPrint(const QImage& shot, QRect box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) < 255)
                return true;
        }
    return false;
}

// Whether box A of one shot holds the same pixels as box B, of its size, of another (or the same)
// shot; a box that is not wholly on its shot holds nothing the same.
inline bool samePixels(const QImage& a, QRect boxA, const QImage& b, QRect boxB)
{
    if (!a.rect().contains(boxA) ||
        !b.rect().contains(boxB.topLeft() + QPoint(boxA.width() - 1, boxA.height() - 1)))
        return false;
    for (int y = 0; y < boxA.height(); ++y)
        for (int x = 0; x < boxA.width(); ++x)
            if (a.pixel(boxA.topLeft() + QPoint(x, y)) != b.pixel(boxB.topLeft() + QPoint(x, y)))
                return false;
    return true;
}
