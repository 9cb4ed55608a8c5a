#pragma once

#include "canvas/palette.h"
#include "canvas/text_renderer.h"
#include "form/control_array.h"
#include "form/controls.h"
#include "form/inputs.h"
#include "form/picture_box.h"
#include "form/update.h"
#include "model/figure_state.h"
#include "table/result_record.h"
#include "tools/tool_state.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The program's one form, without any toolkit: it owns all state, every control and every
// handler. Handlers of a subsystem live in their own source file (startup.cpp, side_count.cpp,
// grid.cpp, reset_screen.cpp, pen_handlers.cpp, line_handlers.cpp, table_handlers.cpp,
// mouse_handlers.cpp); the logic they need without a form lives in model/, drawing/, tools/
// and table/. A front end shows the controls and passes the user's input to them; the text
// renderer it provides measures captions and prints the table's numbers. After each input the
// front end takes one update (takeUpdate) and shows it.
// Controls and state are public so that front ends and tests can drive and read the form.
class Form1 {
public:
    explicit Form1(const TextRenderer& text);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // --- The form itself -----------------------------------------------------------------
    static constexpr ControlBox kClientArea{0, 0, 1024, 687};
    static constexpr Rgb kBackColor = palette::background;
    const std::string& Caption() const { return caption_; }
    Rgb BackColor() const { return kBackColor; }
    // The font of every control that names none of its own.
    const FontSpec& font() const { return font_; }
    // Every control, in the layout's order (controls on a picture box after the box).
    const std::vector<Control*>& controls() const { return controlList_; }
    // The buttons, options and check boxes in reading order: the top row from left to right,
    // then the right-hand column from top to bottom. The keyboard focus moves in this order.
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }
    // Called at the end of each input that came to a control's or a picture box's entry point.
    void onInputHandled(std::function<void()> handled) { inputs_.onHandled(std::move(handled)); }
    // What changed since the last call (the first one: since the form was made).
    Form1Update takeUpdate();

    // --- State ---------------------------------------------------------------------------
    FigureState figure;
    ToolState tool;
    ResultRecords records{};
    std::int16_t recordCount = 0;

    // --- Controls on the form ------------------------------------------------------------
    Label* Label1;
    CommandButton* Command5;
    ControlArray<OptionButton> Option2;
    ControlArray<CheckBox> Check1;
    CommandButton* Command3;
    ControlArray<Label> Label4;
    ControlArray<OptionButton> Option1;
    CommandButton* Command1;
    PictureBox* gamen;
    CommandButton* Command4;
    ControlArray<Label> Label9;
    ControlArray<CommandButton> Command6;
    Label* Label6;
    ControlArray<CommandButton> Command7;
    Label* Label8;
    Label* Label10;
    Label* Label11;
    CommandButton* Command8;
    CommandButton* Command9;
    CommandButton* Command10;
    CommandButton* Command2;
    CheckBox* Check3;
    PictureBox* hyo;

    // --- Objects on gamen ----------------------------------------------------------------
    ControlArray<LineObject> Line1; // outer edges
    ControlArray<LineObject> Line5; // inner edges
    ControlArray<LineObject> Line4; // straight lines of the line tool
    ControlArray<LineObject> Line2; // horizontal grid lines
    ControlArray<LineObject> Line3; // vertical grid lines
    ShapeObject* Shape1;
    Label* Label7;

    // --- Objects on hyo ------------------------------------------------------------------
    Label* Label2;
    Label* Label3;
    Label* Label5;
    LineObject* Line6;
    LineObject* Line7;
    LineObject* Line8;
    ShapeObject* Shape2;

    // --- Procedures ----------------------------------------------------------------------
    void SetPresetFigures();
    void ResetScreen();
    void DrawAngleMarks();

    // --- Handlers ------------------------------------------------------------------------
    void formLoad();
    void command1Click(); // 初期画面
    void command2Click(); // 終了
    void command3Click(); // メモ
    void command4Click(); // 方眼
    void command5Click(); // 直線
    void command6Click(int index);
    void command7Click(int index);
    void command8Click();  // 記録
    void command9Click();  // 全消去
    void command10Click(); // 戻る
    void option1Click(int index);
    void option2Click(int index);
    void check1Click(int index);
    void gamenMouseDown(int button, int shift, float x, float y);
    void gamenMouseMove(int button, int shift, float x, float y);
    void gamenMouseUp(int button, int shift, float x, float y);
    void hyoMouseDown(int button, int shift, float x, float y);
    void hyoMouseMove(int button, int shift, float x, float y);
    void hyoMouseUp(int button, int shift, float x, float y);

private:
    // Makes a control of the layout, owned by the form and listed in layout order.
    template <typename T, typename... Args> T* place(PictureBox* container, Args&&... args);
    void createFormControls();
    void createCanvasObjects();
    void connectHandlers();
    template <typename T>
    void connectEach(const ControlArray<T>& members, void (Form1::*handler)(int));
    void setCaption(std::string caption);
    // Steps a side count up (index 0) or down within fewest..most, names the figure in
    // nameLabel and redraws.
    void stepSides(std::int16_t& count, int index, int fewest, int most, Label* nameLabel);
    void selectStartingCase();
    void setUpGrid();
    void setGridVisible(bool visible);
    void showToolState();
    void clearTable();
    void printColumn(int k);
    void searchFreeLineSlot();
    LineObject* lineBeingLaid() const;
    void penStroke(PictureBox* box, float x, float y);
    void finishLine(float x, float y);
    void endDrag();

    const TextRenderer& text_;
    std::string caption_;
    std::string shownCaption_;
    bool unloading_ = false;
    FontSpec font_;
    Inputs inputs_;
    OptionGroup options_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> controlList_;
    std::vector<Control*> tabOrder_;
};
