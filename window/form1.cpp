/*
 * Builds the window and wires it up. The constructor sets size, font and background colour, then
 * creates the controls, the objects on the two picture boxes, the connections and the starting
 * state. That order is fixed: createCanvasObjects and connectHandlers use the pointers that
 * createWindowControls fills in.
 */
#include "window/form1.h"

#include "window/window_font.h"

Form1::Form1()
{
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(1024, 687);
    setFont(uiFont(9));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    setPalette(background);
    setAutoFillBackground(true);

    createWindowControls();
    createCanvasObjects();
    connectHandlers();
    // Comes last, so a value that it sets on an option or check box already runs the connected
    // handler.
    formLoad();
}

void Form1::connectHandlers()
{
    Command1->onClick([this] { command1Click(); });
    Command2->onClick([this] { command2Click(); });
    Command3->onClick([this] { command3Click(); });
    Command4->onClick([this] { command4Click(); });
    Command5->onClick([this] { command5Click(); });
    // The lambdas copy i, so each button keeps its own index after the loop has ended.
    for (int i = 0; i < Command6.count(); ++i)
        Command6(i)->onClick([this, i] { command6Click(i); });
    for (int i = 0; i < Command7.count(); ++i)
        Command7(i)->onClick([this, i] { command7Click(i); });
    Command8->onClick([this] { command8Click(); });
    Command9->onClick([this] { command9Click(); });
    Command10->onClick([this] { command10Click(); });
    for (int i = 0; i < Option1.count(); ++i)
        Option1(i)->onClick([this, i] { option1Click(i); });
    for (int i = 0; i < Option2.count(); ++i)
        Option2(i)->onClick([this, i] { option2Click(i); });
    for (int i = 0; i < Check1.count(); ++i)
        Check1(i)->onClick([this, i] { check1Click(i); });

    // The picture boxes report the mouse through Qt signals, whose four arguments match the
    // handlers' parameters in order.
    connect(gamen, &PictureBox::MouseDown, this, &Form1::gamenMouseDown);
    connect(gamen, &PictureBox::MouseMove, this, &Form1::gamenMouseMove);
    connect(gamen, &PictureBox::MouseUp, this, &Form1::gamenMouseUp);
    connect(hyo, &PictureBox::MouseDown, this, &Form1::hyoMouseDown);
    connect(hyo, &PictureBox::MouseMove, this, &Form1::hyoMouseMove);
    connect(hyo, &PictureBox::MouseUp, this, &Form1::hyoMouseUp);
}
