#include "bench/first_frame.h"

#include <QApplication>
#include <QWidget>

// The floor for startup-probe: the same application set-up and an empty window of the same
// size, ending once its first frame is shown.
int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1024, 687);
    quitAfterFirstFrame(window);
    window.show();
    return app.exec();
}
