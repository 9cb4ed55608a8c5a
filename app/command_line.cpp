#include "app/command_line.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view scaleOption = "--scale";
constexpr std::string_view expectedScale = "a number from 1 to 8, or fit";

CommandLine refuse(std::string error)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = std::move(error);
    return line;
}

bool isDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::optional<double> parseScaleFactor(std::string_view text)
{
    const std::size_t point = text.find('.');
    if (!isDigits(text.substr(0, point)) ||
        (point != std::string_view::npos && !isDigits(text.substr(point + 1))))
        return std::nullopt;
    double factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (factor < smallestScale || factor > largestScale)
        return std::nullopt;
    return factor;
}

CommandLine parseCommandLine(std::span<const std::string_view> arguments,
                             const char* environmentScale)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        std::string_view value;
        if (argument == scaleOption) {
            if (i + 1 == arguments.size())
                return refuse("--scale needs a value: " + std::string(expectedScale));
            value = arguments[++i];
        } else if (argument.starts_with(std::string(scaleOption) + "=")) {
            value = argument.substr(scaleOption.size() + 1);
        } else {
            return refuse("unknown argument \"" + std::string(argument) + "\" (see --help)");
        }
        if (value == "fit") {
            line.scale = CommandLine::Scale::Fit;
        } else if (const std::optional<double> factor = parseScaleFactor(value)) {
            line.scale = CommandLine::Scale::Factor;
            line.factor = *factor;
        } else {
            return refuse("invalid scale \"" + std::string(value) +
                          "\": " + std::string(expectedScale));
        }
    }
    if (line.scale == CommandLine::Scale::Unchanged && environmentScale != nullptr &&
        *environmentScale != '\0' && !parseScaleFactor(environmentScale))
        return refuse("QT_SCALE_FACTOR=\"" + std::string(environmentScale) +
                      "\" is not a scale factor from 1 to 8");
    return line;
}

std::string helpText()
{
    return "Usage: polygon-angles [--scale F | --scale fit]\n"
           "Shows the class the angle sum of the region between two nested polygons.\n"
           "\n"
           "  --scale F    show the window F times as large, 1 <= F <= 8\n"
           "               (1.5 gives 1536 x 1031 pixels, 2 gives 2048 x 1374)\n"
           "  --scale fit  show it as large as the screen's free area allows, at least 1\n"
           "  -h, --help   print this help and exit\n"
           "\n"
           "Without --scale the window is 1024 x 687 pixels, times Qt's QT_SCALE_FACTOR\n"
           "(1 to 8) when that is set.\n";
}

double fitScale(int availableWidth, int availableHeight)
{
    const double factor =
        std::min(double(availableWidth) / windowWidth, double(availableHeight) / windowHeight);
    return std::clamp(factor, smallestScale, largestScale);
}
