#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The program's command line and the scale factor it starts with. Plain C++, so that every
// accepted and refused argument is tested without a display.

inline constexpr double smallestScale = 1;
inline constexpr double largestScale = 8;
// Form1's client area at scale 1.
inline constexpr int windowWidth = 1024;
inline constexpr int windowHeight = 687;

struct CommandLine {
    enum class Action { Run, Help, Refuse };
    // Run with Qt's own factor (QT_SCALE_FACTOR, if set), a given factor, or the largest that
    // fits the screen.
    enum class Scale { Unchanged, Factor, Fit };

    Action action = Action::Run;
    Scale scale = Scale::Unchanged;
    double factor = 1; // with Scale::Factor
    std::string error; // with Action::Refuse: the line for standard error, without the newline
};

// The arguments after the program's name, and QT_SCALE_FACTOR's value (null when unset). Without
// --scale, Qt's factor from the environment is used, so it must be empty or one --scale accepts:
// Qt itself takes a factor below 1 and draws the window broken, and 0 or a huge one leaves no
// usable window at all.
CommandLine parseCommandLine(std::span<const std::string_view> arguments,
                             const char* environmentScale);

// What --help prints.
std::string helpText();

// A decimal number from 1 to 8 ("2", "1.5"); nothing else (no sign, exponent or spaces).
std::optional<double> parseScaleFactor(std::string_view text);

// The largest factor from 1 to 8 at which the window's client area fits into the screen's
// available area; 1 when it does not fit even unscaled.
double fitScale(int availableWidth, int availableHeight);
