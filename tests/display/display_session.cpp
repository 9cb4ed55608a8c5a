#include "tests/display/display_session.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

namespace {

// Blocks until the tool ends or 20 seconds pass, and returns only its standard output; the exit
// code is not looked at.
QByteArray run(const QString& tool, const QStringList& args)
{
    QProcess process;
    process.start(tool, args);
    process.waitForFinished(20000);
    return process.readAllStandardOutput();
}

} // namespace

DisplaySession::DisplaySession()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Overrides any platform set for the tests, such as offscreen, because xdotool can only find a
    // real X window.
    env.insert("QT_QPA_PLATFORM", "xcb");
    program_.setProcessEnvironment(env);
    program_.start(qEnvironmentVariable("POLYGON_ANGLES"), {});
    if (!program_.waitForStarted(10000))
        return;
    const QByteArray found = run("xdotool", {"search", "--sync", "--onlyvisible", "--name",
                                             QString::fromUtf8("平行と合同の利用")});
    // Takes the first id if several windows match; with no match it stays empty and started() is
    // false.
    windowId_ = QString::fromUtf8(found).split('\n', Qt::SkipEmptyParts).value(0);
}

DisplaySession::~DisplaySession()
{
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished(5000);
    }
}

QImage DisplaySession::screenshot() const
{
    return QImage::fromData(run("import", {"-window", windowId_, "png:-"}), "PNG");
}

bool DisplaySession::waitForPixel(int x, int y, QColor colour) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        const QImage shot = screenshot();
        // valid() is false for the null image of a failed capture, which then counts as one more
        // try.
        if (shot.valid(x, y) && shot.pixelColor(x, y) == colour)
            return true;
        QThread::msleep(100);
    }
    return false;
}

void DisplaySession::click(int x, int y, int button) const
{
    run("xdotool", {"mousemove", "--window", windowId_, QString::number(x), QString::number(y),
                    "click", QString::number(button)});
}

void DisplaySession::drag(int x1, int y1, int x2, int y2, int steps) const
{
    run("xdotool", {"mousemove", "--window", windowId_, QString::number(x1), QString::number(y1),
                    "mousedown", "1"});
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the fraction until the end: from 120 to 780 in 8
        // steps, the first stop is 120 + 660 / 8 = 202, and the last is exactly x2.
        const int x = x1 + (x2 - x1) * i / steps;
        const int y = y1 + (y2 - y1) * i / steps;
        run("xdotool",
            {"mousemove", "--window", windowId_, QString::number(x), QString::number(y)});
    }
    run("xdotool", {"mouseup", "1"});
}

void DisplaySession::dragThrough(const QList<QPoint>& points, int button) const
{
    const auto moveTo = [this](QPoint p) {
        return QStringList{"mousemove", "--window", windowId_, QString::number(p.x()),
                           QString::number(p.y())};
    };
    run("xdotool", moveTo(points.front()) + QStringList{"mousedown", QString::number(button)});
    for (qsizetype i = 1; i < points.size(); ++i)
        run("xdotool", moveTo(points[i]));
    run("xdotool", {"mouseup", QString::number(button)});
}

void DisplaySession::pressSpace(int x, int y) const
{
    dragThrough({QPoint(x, y), QPoint(2, 2)});
    run("xdotool", {"key", "space"});
}

void DisplaySession::unmapWindow() const
{
    run("xdotool", {"windowunmap", "--sync", windowId_});
}

void DisplaySession::mapWindow() const
{
    run("xdotool", {"windowmap", "--sync", windowId_});
}

QString DisplaySession::errors()
{
    // Reading empties the process's buffer, so earlier output is kept in errors_.
    errors_ += QString::fromUtf8(program_.readAllStandardError());
    return errors_;
}

bool DisplaySession::waitForExit()
{
    return program_.waitForFinished(10000) && program_.exitStatus() == QProcess::NormalExit;
}
