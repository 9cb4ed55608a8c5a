#include "desktop/form1_window.h"
#include "desktop/qt_text_renderer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Every pointer move becomes a pen segment, so fast handwriting keeps its shape.
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
    QApplication app(argc, argv);
    const QtTextRenderer text;
    Form1 form(text);
    Form1Window window(form);
    window.show();
    return app.exec();
}
