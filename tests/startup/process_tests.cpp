#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The real program where it cannot run or is asked only for its help: it ends by itself with
// one line saying why (or the help) and a status that tells the cases apart. Every case but the
// platform ones runs without a display, so a refusal that failed to happen shows as the display
// error instead of a window.
namespace {

struct Case {
    const char* name;
    QStringList arguments;
    QStringList environment; // NAME=value sets, NAME alone unsets
    int status;
    const char* stderrLine; // a regular expression for the one line, without its newline
};

const Case cases[] = {
    {"DISPLAY unset", {}, {"DISPLAY"}, 1, R"(no display \(DISPLAY is not set\))"},
    {"a display that does not answer",
     {},
     {"DISPLAY=:149"},
     1,
     R"(cannot open the display ":149")"},
    {"an unknown platform",
     {},
     {"QT_QPA_PLATFORM=foo"},
     1,
     R"(unknown platform "foo" \(available: [^)]*\boffscreen\b[^)]*\))"},
    {"--scale 0",
     {"--scale", "0"},
     {"DISPLAY"},
     2,
     R"(invalid scale "0": a number from 1 to 8, or fit)"},
    {"--scale 1e9",
     {"--scale", "1e9"},
     {"DISPLAY"},
     2,
     R"(invalid scale "1e9": a number from 1 to 8, or fit)"},
    {"--scale without a value",
     {"--scale"},
     {"DISPLAY"},
     2,
     R"(--scale needs a value: a number from 1 to 8, or fit)"},
    {"an unknown option",
     {"--fullscreen"},
     {"DISPLAY"},
     2,
     R"(unknown argument "--fullscreen" \(see --help\))"},
    {"QT_SCALE_FACTOR 0",
     {},
     {"DISPLAY", "QT_SCALE_FACTOR=0"},
     2,
     R"(QT_SCALE_FACTOR="0" is not a scale factor from 1 to 8)"},
    {"QT_SCALE_FACTOR NaN",
     {},
     {"DISPLAY", "QT_SCALE_FACTOR=nan"},
     2,
     R"(QT_SCALE_FACTOR="nan" is not a scale factor from 1 to 8)"},
};

struct Ending {
    bool finished;
    int status;
    QString out, err;
};

Ending run(const QStringList& arguments, const QStringList& environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt's own platform choice, as on a teacher's machine; DISPLAY decides it.
    for (const char* name :
         {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_SCALE_FACTOR"})
        env.remove(QString::fromLatin1(name));
    for (const QString& change : environment) {
        const qsizetype equals = change.indexOf(u'=');
        if (equals < 0)
            env.remove(change);
        else
            env.insert(change.first(equals), change.sliced(equals + 1));
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(POLYGON_ANGLES_PROGRAM), arguments);
    const bool finished = program.waitForFinished(30000);
    if (!finished)
        program.kill();
    return {finished && program.exitStatus() == QProcess::NormalExit, program.exitCode(),
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

} // namespace

TEST(StartProcess, WhereItCannotRunItSaysWhyInOneLineAndEndsWithItsStatus)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ending ending = run(c.arguments, c.environment);
        ASSERT_TRUE(ending.finished);
        EXPECT_EQ(ending.status, c.status);
        const QRegularExpression line(QRegularExpression::anchoredPattern(
            QStringLiteral("polygon-angles: %1\n").arg(QString::fromUtf8(c.stderrLine))));
        EXPECT_TRUE(line.match(ending.err).hasMatch()) << ending.err.toStdString();
        EXPECT_TRUE(ending.out.isEmpty()) << ending.out.toStdString();
    }
}

TEST(StartProcess, HelpListsTheOptionsOnStandardOutputAndEndsWithZero)
{
    const Ending ending = run({"--help"}, {"DISPLAY"});
    ASSERT_TRUE(ending.finished);
    EXPECT_EQ(ending.status, 0);
    EXPECT_TRUE(ending.out.startsWith("Usage: polygon-angles")) << ending.out.toStdString();
    EXPECT_TRUE(ending.out.contains("--scale fit"));
    EXPECT_TRUE(ending.err.isEmpty()) << ending.err.toStdString();
}
