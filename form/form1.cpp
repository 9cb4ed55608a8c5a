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

void Form1::connectHandlers()
{
    Command1->onClick([this] { command1Click(); });
    Command2->onClick([this] { command2Click(); });
    Command3->onClick([this] { command3Click(); });
    Command4->onClick([this] { command4Click(); });
    Command5->onClick([this] { command5Click(); });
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

    gamen->onMouse(std::bind_front(&Form1::gamenMouseDown, this),
                   std::bind_front(&Form1::gamenMouseMove, this),
                   std::bind_front(&Form1::gamenMouseUp, this));
    hyo->onMouse(std::bind_front(&Form1::hyoMouseDown, this),
                 std::bind_front(&Form1::hyoMouseMove, this),
                 std::bind_front(&Form1::hyoMouseUp, this));
}
