#include "bench/first_frame.h"
#include "window/form1.h"

#include <QApplication>

// The program's own start-up (as in main.cpp), ending once the window's first frame is shown.
int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
    QApplication app(argc, argv);
    Form1 window;
    quitAfterFirstFrame(window);
    window.show();
    return app.exec();
}
