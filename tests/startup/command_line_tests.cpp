/*
 * Feeds argument lists and a QT_SCALE_FACTOR value through parseCommandLine and compares the
 * action, refusal text and scale that come back with the expectations in a table. Two further
 * tests search the help text for the option names and compare fitScale with factors worked out for
 * given screen sizes. The environment value is handed in as a parameter, so no row has to change
 * the test process's own environment. The table is constant and the tests share nothing else.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;
using Scale = CommandLine::Scale;

// Rows fill this aggregate by position, so a field added or moved here shifts the meaning of the
// values in the table.
struct Case {
    const char* name;
    // The views do not own their text. They point at string literals, which outlive the test; a
    // view of a temporary string would dangle.
    std::vector<std::string_view> arguments;
    const char* environmentScale; // QT_SCALE_FACTOR, null when unset
    Action action;
    Scale scale;
    // Compared only where scale is Factor; the 1 in other rows is a filler.
    double factor;
    // Empty for Run and Help, so a message left behind on success fails too. The program's name
    // and the newline seen on standard error are not part of it.
    const char* error; // the whole refusal line
};

// The rows also fix precedence. A bad value is refused even when --help follows it, and of several
// --scale options the last counts. QT_SCALE_FACTOR "0" is refused on its own but does not matter
// once --scale 2 or --help is given. The form of a number counts as well as its range: "+2" and
// "2." both mean 2 to strtod, yet are refused.
const Case cases[] = {
    {"no argument runs at Qt's factor", {}, nullptr, Action::Run, Scale::Unchanged, 1, ""},
    {"a whole factor", {"--scale", "2"}, nullptr, Action::Run, Scale::Factor, 2, ""},
    {"a decimal factor", {"--scale", "1.25"}, nullptr, Action::Run, Scale::Factor, 1.25, ""},
    {"the value after an equals sign",
     {"--scale=1.5"},
     nullptr,
     Action::Run,
     Scale::Factor,
     1.5,
     ""},
    {"1 is the smallest factor", {"--scale", "1"}, nullptr, Action::Run, Scale::Factor, 1, ""},
    {"8 is the largest factor", {"--scale", "8.0"}, nullptr, Action::Run, Scale::Factor, 8, ""},
    {"fit", {"--scale", "fit"}, nullptr, Action::Run, Scale::Fit, 1, ""},
    {"the last --scale counts",
     {"--scale", "fit", "--scale", "3"},
     nullptr,
     Action::Run,
     Scale::Factor,
     3,
     ""},
    {"help", {"--help"}, nullptr, Action::Help, Scale::Unchanged, 1, ""},
    {"-h is help", {"-h"}, nullptr, Action::Help, Scale::Unchanged, 1, ""},
    {"help after a valid option",
     {"--scale", "2", "--help"},
     nullptr,
     Action::Help,
     Scale::Factor,
     2,
     ""},
    {"0",
     {"--scale", "0"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"0\": a number from 1 to 8, or fit"},
    {"below 1",
     {"--scale", "0.5"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"0.5\": a number from 1 to 8, or fit"},
    {"just above 8",
     {"--scale", "8.01"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"8.01\": a number from 1 to 8, or fit"},
    {"negative",
     {"--scale", "-2"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"-2\": a number from 1 to 8, or fit"},
    {"an exponent",
     {"--scale", "1e9"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"1e9\": a number from 1 to 8, or fit"},
    {"NaN",
     {"--scale", "nan"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"nan\": a number from 1 to 8, or fit"},
    {"infinity",
     {"--scale", "inf"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"inf\": a number from 1 to 8, or fit"},
    {"text",
     {"--scale", "large"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"large\": a number from 1 to 8, or fit"},
    {"a plus sign",
     {"--scale", "+2"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"+2\": a number from 1 to 8, or fit"},
    {"a trailing point",
     {"--scale", "2."},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"2.\": a number from 1 to 8, or fit"},
    {"a number followed by text",
     {"--scale", "2x"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"2x\": a number from 1 to 8, or fit"},
    {"an empty value",
     {"--scale="},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"\": a number from 1 to 8, or fit"},
    {"no value",
     {"--scale"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "--scale needs a value: a number from 1 to 8, or fit"},
    {"an unknown option",
     {"--fullscreen"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "unknown argument \"--fullscreen\" (see --help)"},
    {"a file name",
     {"lesson.txt"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "unknown argument \"lesson.txt\" (see --help)"},
    {"Qt's own options are not the program's",
     {"-platform", "offscreen"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "unknown argument \"-platform\" (see --help)"},
    {"a refusal before help",
     {"--scale", "0", "--help"},
     nullptr,
     Action::Refuse,
     Scale::Unchanged,
     1,
     "invalid scale \"0\": a number from 1 to 8, or fit"},
    {"QT_SCALE_FACTOR within the range", {}, "1.5", Action::Run, Scale::Unchanged, 1, ""},
    {"an empty QT_SCALE_FACTOR is unset", {}, "", Action::Run, Scale::Unchanged, 1, ""},
    {"QT_SCALE_FACTOR 0",
     {},
     "0",
     Action::Refuse,
     Scale::Unchanged,
     1,
     "QT_SCALE_FACTOR=\"0\" is not a scale factor from 1 to 8"},
    {"QT_SCALE_FACTOR below 1",
     {},
     "0.8",
     Action::Refuse,
     Scale::Unchanged,
     1,
     "QT_SCALE_FACTOR=\"0.8\" is not a scale factor from 1 to 8"},
    {"QT_SCALE_FACTOR absurd",
     {},
     "1e9",
     Action::Refuse,
     Scale::Unchanged,
     1,
     "QT_SCALE_FACTOR=\"1e9\" is not a scale factor from 1 to 8"},
    {"QT_SCALE_FACTOR not a number",
     {},
     "big",
     Action::Refuse,
     Scale::Unchanged,
     1,
     "QT_SCALE_FACTOR=\"big\" is not a scale factor from 1 to 8"},
    {"--scale replaces QT_SCALE_FACTOR", {"--scale", "2"}, "0", Action::Run, Scale::Factor, 2, ""},
    {"help despite QT_SCALE_FACTOR", {"--help"}, "0", Action::Help, Scale::Unchanged, 1, ""},
};

} // namespace

TEST(CommandLine, AcceptsFactorsFromOneToEightAndFitAndRefusesAnythingElse)
{
    for (const Case& c : cases) {
        // The expectations below share their source lines across all rows, so the row's name is
        // what identifies a failure.
        SCOPED_TRACE(c.name);
        const CommandLine line = parseCommandLine(c.arguments, c.environmentScale);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.error, c.error);
        // After a refusal the scale and factor are left open; only the action and the error text
        // are fixed.
        if (line.action != Action::Refuse) {
            EXPECT_EQ(line.scale, c.scale);
            if (c.scale == Scale::Factor) {
                // Exact comparison works because the table's factors, such as 1.25 and 1.5, have
                // exact binary representations.
                EXPECT_EQ(line.factor, c.factor);
            }
        }
    }
}

TEST(CommandLine, HelpNamesEveryOption)
{
    const std::string help = helpText();
    // The search is case-sensitive, so "--scale fit" cannot stand in for "--scale F".
    for (const char* option : {"--scale F", "--scale fit", "--help", "QT_SCALE_FACTOR"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

// Screens in the available pixels a desktop leaves with its panel: the client area is 1024 x 687.
TEST(CommandLine, FitIsTheLargestFactorAtWhichTheClientAreaFitsAndNeverBelowOne)
{
    const struct {
        const char* name;
        int width, height;
        // The smaller of width / 1024 and height / 687, held between 1 and 8. For 1280 x 1024 that
        // is min(1.25, 1.49) = 1.25; for 10000 x 10000 it is 9.77, cut to 8. The ".0" in the
        // quotients keeps the division from being an integer one, which would turn 1053 / 687 into
        // 1.
        double factor;
    } screens[] = {
        {"as large as the window", 1024, 687, 1},
        {"width decides", 1280, 1024, 1.25},
        {"height decides (Full HD below a panel)", 1920, 1053, 1053.0 / 687},
        {"twice the window", 2048, 1374, 2},
        {"4K", 3840, 2160, 2160.0 / 687},
        {"smaller than the window", 800, 600, 1},
        {"narrower only", 1000, 2000, 1},
        {"no area at all", 0, 0, 1},
        {"beyond 8 times the window", 10000, 10000, 8},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        // Quotients such as 1053 / 687 are rounded, so a few units in the last place are tolerated
        // here.
        EXPECT_DOUBLE_EQ(fitScale(screen.width, screen.height), screen.factor);
    }
}
