#include "app/command_line.h"
#include "app/start.h"
#include "desktop/form1_window.h"
#include "desktop/qt_text_renderer.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const CommandLine line = parseCommandLine(arguments, std::getenv("QT_SCALE_FACTOR"));
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(helpText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "polygon-angles: %s\n", line.error.c_str());
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    // Every pointer move becomes a pen segment, so fast handwriting keeps its shape.
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
    if (line.scale != CommandLine::Scale::Unchanged) {
        const double factor =
            line.scale == CommandLine::Scale::Fit ? scaleToFitScreen() : line.factor;
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 17));
    }
    const std::unique_ptr<QApplication> app = startApplication();
    warnIfFaceMissing();
    setDesktopIdentity();
    const QtTextRenderer text;
    Form1 form(text);
    Form1Window window(form);
    window.show();
    return app->exec();
}
