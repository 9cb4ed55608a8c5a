#include "bench/first_frame.h"
#include "desktop/form1_window.h"
#include "desktop/qt_text_renderer.h"

#include <QApplication>

// The program's own start-up (as in main.cpp), ending once the window's first frame is shown.
int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
    QApplication app(argc, argv);
    const QtTextRenderer text;
    Form1 form(text);
    Form1Window window(form);
    quitAfterFirstFrame(window);
    window.show();
    return app.exec();
}
