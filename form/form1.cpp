#include "form/form1.h"

#include "form/fonts.h"

#include <utility>

Form1::Form1(const TextRenderer& text)
    : text_(text), caption_("Form1"), shownCaption_(caption_), font_(uiFont(9))
{
    createFormControls();
    createCanvasObjects();
    nameControls();
    connectHandlers();
    formLoad();
    describe();
    // At each input's end the alternatives follow what the input changed, then the front end
    // takes the update.
    inputs_.onHandled([this] {
        describe();
        if (handled_)
            handled_();
    });
}

void Form1::setCaption(std::string caption)
{
    caption_ = std::move(caption);
}

Form1Update Form1::takeUpdate()
{
    Form1Update update;
    for (Control* control : controlList_)
        if (control->takeChanged())
            update.controls.push_back(control);
    for (PictureBox* box : {gamen, hyo})
        if (const PixelRect area = box->takeDirty(); !area.isEmpty())
            update.boxes.push_back({box, area});
    update.caption = caption_ != shownCaption_;
    shownCaption_ = caption_;
    update.unload = std::exchange(unloading_, false);
    update.announcement = std::exchange(announcement_, {});
    update.restart = std::exchange(restarting_, false);
    return update;
}

// Every member's click calls the handler with the member's index.
template <typename T>
void Form1::connectEach(const ControlArray<T>& members, void (Form1::*handler)(int))
{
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

    gamen->onMouse(std::bind_front(&Form1::gamenMouseDown, this),
                   std::bind_front(&Form1::gamenMouseMove, this),
                   std::bind_front(&Form1::gamenMouseUp, this));
    hyo->onMouse(std::bind_front(&Form1::hyoMouseDown, this),
                 std::bind_front(&Form1::hyoMouseMove, this),
                 std::bind_front(&Form1::hyoMouseUp, this));
}
