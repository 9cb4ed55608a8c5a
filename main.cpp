#include "window/form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Every pointer move becomes a pen segment, so fast handwriting keeps its shape.
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
    QApplication app(argc, argv);
    Form1 window;
    window.show();
    return app.exec();
}
