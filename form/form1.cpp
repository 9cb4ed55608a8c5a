#include "form/form1.h"

#include "form/fonts.h"

#include <utility>

Form1::Form1(const TextRenderer& text)
    : text_(text), caption_("Form1"), shownCaption_(caption_), font_(uiFont(9))
{
    createFormControls();
    createCanvasObjects();
    connectHandlers();
    formLoad();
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
    Command1->onClick([this] { command1Click(); });
    Command2->onClick([this] { command2Click(); });
    Command3->onClick([this] { command3Click(); });
    Command4->onClick([this] { command4Click(); });
    Command5->onClick([this] { command5Click(); });
    connectEach(Command6, &Form1::command6Click);
    connectEach(Command7, &Form1::command7Click);
    Command8->onClick([this] { command8Click(); });
    Command9->onClick([this] { command9Click(); });
    Command10->onClick([this] { command10Click(); });
    connectEach(Option1, &Form1::option1Click);
    connectEach(Option2, &Form1::option2Click);
    connectEach(Check1, &Form1::check1Click);

    gamen->onMouse(std::bind_front(&Form1::gamenMouseDown, this),
                   std::bind_front(&Form1::gamenMouseMove, this),
                   std::bind_front(&Form1::gamenMouseUp, this));
    hyo->onMouse(std::bind_front(&Form1::hyoMouseDown, this),
                 std::bind_front(&Form1::hyoMouseMove, this),
                 std::bind_front(&Form1::hyoMouseUp, this));
}
