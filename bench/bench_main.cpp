#include <QApplication>

#include <benchmark/benchmark.h>

// The handler benchmarks show the form in the desktop window, which needs an application
// object. It runs on the offscreen platform unless QT_QPA_PLATFORM names another, so no display
// is needed.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
