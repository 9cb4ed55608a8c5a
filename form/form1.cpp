#include "form/form1.h"

#include "form/fonts.h"

#include <functional>

Form1::Form1(const TextRenderer& text) : Window("Form1"), text_(text), font_(uiFont(9))
{
    createFormControls();
    createCanvasObjects();
    nameControls();
    connectHandlers();
    formLoad();
    describe();
}

// Every member's click calls the handler with the member's index.
template <typename T>
void Form1::connectEach(const ControlArray<T>& members, void (Form1::*handler)(int))
{
    // The position i is also the control's own index, because the layout fills these arrays in
    // index order.
    for (int i = 0; i < members.count(); ++i)
        members(i)->onClick([this, handler, i] { (this->*handler)(i); });
}

void Form1::connectHandlers()
{
    initialScreenButton->onClick([this] { initialScreenClick(); });
    quitButton->onClick([this] { quitClick(); });
    memoButton->onClick([this] { memoClick(); });
    gridButton->onClick([this] { gridClick(); });
    lineToolButton->onClick([this] { lineToolClick(); });
    connectEach(outerSidesButtons, &Form1::outerSidesClick);
    connectEach(innerSidesButtons, &Form1::innerSidesClick);
    recordButton->onClick([this] { recordClick(); });
    clearTableButton->onClick([this] { clearTableClick(); });
    takeBackButton->onClick([this] { takeBackClick(); });
    connectEach(penColourOptions, &Form1::penColourClick);
    connectEach(lineColourOptions, &Form1::lineColourClick);
    connectEach(lineBoxes, &Form1::lineBoxClick);

    gamen->onPointer(std::bind_front(&Form1::gamenMouseDown, this),
                     std::bind_front(&Form1::gamenMouseMove, this),
                     std::bind_front(&Form1::gamenMouseUp, this));
    hyo->onPointer(std::bind_front(&Form1::hyoMouseDown, this),
                   std::bind_front(&Form1::hyoMouseMove, this),
                   std::bind_front(&Form1::hyoMouseUp, this));
}
