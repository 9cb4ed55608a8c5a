#include "app/start.h"

#include "app/command_line.h"
#include "desktop/qt_text_renderer.h"
#include "form/fonts.h"

#include <QDir>
#include <QIcon>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

char programName[] = "polygon-angles";

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> heldMessages;

void printLine(FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s: %s\n", programName, line.toUtf8().constData());
    std::fflush(stream);
}

// The name in quotes after `lead` in `text`, as Qt quotes the platform plugin it tried.
QString quotedAfter(const QString& text, QStringView lead)
{
    if (!text.startsWith(lead) || !text.sliced(lead.size()).startsWith(u'"'))
        return {};
    const qsizetype from = lead.size() + 1;
    return text.mid(from, text.indexOf(u'"', from) - from);
}

// Why no platform started, from the warnings Qt wrote while it tried each one and the message it
// gave up with. Qt tries xcb when DISPLAY is set or nothing else is asked for, and then names the
// display it could not reach (nothing when DISPLAY is unset).
QString platformFailure(const QString& fatal)
{
    constexpr QStringView noDisplay = u"could not connect to display";
    for (const HeldMessage& message : heldMessages)
        if (message.category == "qt.qpa.xcb" && message.text.startsWith(noDisplay)) {
            const QString display = message.text.sliced(noDisplay.size()).trimmed();
            return display.isEmpty()
                       ? QStringLiteral("no display (DISPLAY is not set)")
                       : QStringLiteral("cannot open the display \"%1\"").arg(display);
        }
    for (const HeldMessage& message : heldMessages) {
        if (message.category != "qt.qpa.plugin")
            continue;
        const QString unknown =
            quotedAfter(message.text, u"Could not find the Qt platform plugin ");
        if (!unknown.isEmpty()) {
            constexpr QStringView availableLead = u"Available platform plugins are: ";
            const qsizetype available = fatal.indexOf(availableLead);
            QString plugins =
                fatal.sliced(available < 0 ? fatal.size() : available + availableLead.size());
            plugins = plugins.trimmed();
            if (plugins.endsWith(u'.'))
                plugins.chop(1);
            return QStringLiteral("unknown platform \"%1\" (available: %2)").arg(unknown, plugins);
        }
        const QString failed = quotedAfter(message.text, u"Could not load the Qt platform plugin ");
        if (!failed.isEmpty())
            return QStringLiteral("cannot start the platform \"%1\"").arg(failed);
    }
    // A plugin that gave up by itself (eglfs without a DRM device, say).
    const QString reason = fatal.section(u'\n', 0, 0).trimmed();
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    return platform.isEmpty()
               ? QStringLiteral("cannot start the display: %1").arg(reason)
               : QStringLiteral("cannot start the platform \"%1\": %2").arg(platform, reason);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        printLine(stderr, platformFailure(text));
        std::_Exit(1);
    }
    heldMessages.push_back({type, QByteArray(context.category), text});
}

} // namespace

std::unique_ptr<QApplication> startApplication()
{
    // QApplication keeps the references for its lifetime; it sees none of the program's options.
    static int argc = 1;
    static char* argv[] = {programName, nullptr};

    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    // A platform may start with no screen (linuxfb without a frame buffer) and abort later, when
    // the window is made.
    if (QGuiApplication::primaryScreen() == nullptr) {
        printLine(stderr, QStringLiteral("the platform \"%1\" has no screen to show the window on")
                              .arg(QGuiApplication::platformName()));
        std::_Exit(1);
    }
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages)
        previous(message.type,
                 QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                 message.text);
    heldMessages.clear();
    return app;
}

double scaleToFitScreen()
{
    qunsetenv("QT_SCALE_FACTOR");
    const std::unique_ptr<QApplication> app = startApplication();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    return fitScale(available.width(), available.height());
}

void setDesktopIdentity()
{
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(programName));
}

void warnIfFaceMissing()
{
    if (!faceInstalled(uiFont(9)))
        printLine(stderr, QStringLiteral("warning: the window's Japanese face is missing (neither "
                                         "\"ＭＳ Ｐゴシック\" nor IPAPGothic is installed); "
                                         "install the Debian package fonts-ipafont-gothic"));
}
