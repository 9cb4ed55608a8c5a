#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

// The real program's start on a real X display (Xvfb): its --scale option, its icon and window
// class as a taskbar reads them, and the warning when the Japanese face is missing. The program
// is started with arguments and found by its process id.
namespace {

const QColor grey(192, 192, 192);
constexpr QPoint regionSeed(8 + 533, 48 + 86); // client-area pixel of the shading at scale 1

QByteArray tool(const QString& name, const QStringList& arguments)
{
    QProcess process;
    process.start(name, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

class Program {
public:
    explicit Program(const QStringList& arguments, const QStringList& environment = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("QT_SCALE_FACTOR");
        for (const QString& change : environment)
            env.insert(change.section(u'=', 0, 0), change.section(u'=', 1));
        program_.setProcessEnvironment(env);
        program_.setStandardErrorFile(errorsFile_.filePath("stderr"));
        program_.start(qEnvironmentVariable("POLYGON_ANGLES"), arguments);
        if (!program_.waitForStarted(10000))
            return;
        window_ =
            QString::fromUtf8(tool("timeout", {"60", "xdotool", "search", "--sync", "--onlyvisible",
                                               "--pid", QString::number(program_.processId())}))
                .section(u'\n', 0, 0);
    }
    ~Program()
    {
        program_.kill();
        program_.waitForFinished(5000);
    }

    bool started() const { return !window_.isEmpty(); }
    QSize clientSize() const
    {
        const QString shell =
            QString::fromUtf8(tool("xdotool", {"getwindowgeometry", "--shell", window_}));
        const auto value = [&](const char* name) {
            return QRegularExpression(QStringLiteral("%1=(\\d+)").arg(QLatin1String(name)))
                .match(shell)
                .captured(1)
                .toInt();
        };
        return QSize(value("WIDTH"), value("HEIGHT"));
    }
    // Waits until the client-area pixel has the colour, up to a minute.
    bool waitForPixel(QPoint at, QColor colour) const
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000) {
            const QImage shot = QImage::fromData(
                tool("import", {"-window", window_, "-crop",
                                QStringLiteral("1x1+%1+%2").arg(at.x()).arg(at.y()), "png:-"}),
                "PNG");
            if (!shot.isNull() && shot.pixelColor(0, 0) == colour)
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    // An X property of the window as xprop prints it, in xprop's format if one is given
    // ("32c": 32-bit numbers), all of it (xprop's own limit would cut the icons short).
    QString property(const char* name, const char* format = nullptr) const
    {
        QStringList arguments = {"-id", window_, "-len", "4000000", "-notype"};
        if (format != nullptr)
            arguments << format;
        return QString::fromUtf8(tool("xprop", arguments << name));
    }
    // Everything the program wrote to standard error so far.
    QString errors() const
    {
        QFile file(errorsFile_.filePath("stderr"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir errorsFile_;
    QProcess program_;
    QString window_;
};

QSize rootSize()
{
    const QStringList size =
        QString::fromUtf8(tool("xdotool", {"getdisplaygeometry"})).simplified().split(u' ');
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

// The sizes of the images in _NET_WM_ICON, each given as width, height, then its pixels.
std::vector<QSize> iconSizes(const QString& property)
{
    std::vector<long long> numbers;
    for (const QString& number : property.section(u'=', 1).split(u',', Qt::SkipEmptyParts))
        numbers.push_back(number.trimmed().toLongLong());
    std::vector<QSize> sizes;
    for (std::size_t at = 0; at + 1 < numbers.size(); at += 2 + numbers[at] * numbers[at + 1])
        sizes.emplace_back(int(numbers[at]), int(numbers[at + 1]));
    return sizes;
}

} // namespace

TEST(ScaleOption, TwoDoublesTheWindowAndItsPicture)
{
    Program program({"--scale", "2"});
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.clientSize(), QSize(2048, 1374));
    EXPECT_TRUE(program.waitForPixel(regionSeed * 2, grey));
}

// The largest factor at which the client area fits the screen (Xvfb has no panel, so the whole
// screen is available), and 1 on a screen smaller than the window. The test runs on each of
// these screens.
TEST(ScaleFit, TheWindowFillsTheScreenOrStaysAtScaleOne)
{
    const std::map<std::pair<int, int>, QSize> expected = {
        {{2560, 1600}, QSize(2385, 1600)}, // 1600 / 687 decides
        {{1280, 1024}, QSize(1280, 859)},  // 1280 / 1024 = 1.25 decides
        {{800, 600}, QSize(1024, 687)},    // too small: 1, never less
    };
    const QSize screen = rootSize();
    const auto it = expected.find({screen.width(), screen.height()});
    ASSERT_NE(it, expected.end()) << "no expectation for a screen of " << screen.width() << " x "
                                  << screen.height();
    Program program({"--scale", "fit"});
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.clientSize(), it->second);
}

// A taskbar shows _NET_WM_ICON and matches WM_CLASS to the menu entry polygon-angles.desktop.
TEST(DesktopIdentity, TheWindowHasTheProgramsIconsAndItsMenuEntrysClass)
{
    Program program({});
    ASSERT_TRUE(program.started());
    const std::vector<QSize> sizes = iconSizes(program.property("_NET_WM_ICON", "32c"));
    for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(256, 256)})
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), size), sizes.end())
            << size.width() << " x " << size.height();
    EXPECT_EQ(program.property("WM_CLASS").trimmed(),
              QStringLiteral("WM_CLASS = \"polygon-angles\", \"polygon-angles\""));
    ASSERT_TRUE(program.waitForPixel(regionSeed, grey));
    EXPECT_FALSE(program.errors().contains("fonts-ipafont-gothic"))
        << program.errors().toStdString();
}

// With no font at all (fontconfig reading an empty folder), one line names the package to
// install and the window still opens and draws its figures.
TEST(MissingFace, OneWarningLineNamesThePackageAndTheWindowStillOpens)
{
    QTemporaryDir fonts;
    ASSERT_TRUE(fonts.isValid());
    QFile config(fonts.filePath("fonts.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                                "<cachedir>%1/cache</cachedir></fontconfig>\n")
                     .arg(fonts.path())
                     .toUtf8());
    config.close();

    Program program({}, {"FONTCONFIG_FILE=" + config.fileName()});
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.clientSize(), QSize(1024, 687));
    EXPECT_TRUE(program.waitForPixel(regionSeed, grey));
    const QStringList ours =
        program.errors().split(u'\n').filter(QRegularExpression("^polygon-angles: "));
    ASSERT_EQ(ours.size(), 1) << program.errors().toStdString();
    EXPECT_TRUE(ours[0].startsWith("polygon-angles: warning: ")) << ours[0].toStdString();
    EXPECT_TRUE(ours[0].contains("fonts-ipafont-gothic")) << ours[0].toStdString();
}
