#pragma once

#include "model/figure_state.h"
#include "table/result_record.h"
#include "tools/tool_state.h"
#include "window/control_array.h"
#include "window/controls.h"
#include "window/picture_box.h"

#include <QWidget>

// The program's one window: it owns all state and every handler. Handlers of a subsystem live
// in their own source file (startup.cpp, side_count.cpp, grid.cpp, reset_screen.cpp,
// pen_handlers.cpp, line_handlers.cpp, table_handlers.cpp, mouse_handlers.cpp); the logic they
// need without a window lives in model/, drawing/, tools/ and table/.
// Controls and state are public so that tests can drive and read the window as a user sees it.
class Form1 : public QWidget {
public:
    Form1();

    // --- State ---------------------------------------------------------------------------
    FigureState figure;
    ToolState tool;
    float lastX = 0, lastY = 0;           // last pointer position reported on gamen
    float tableLastX = 0, tableLastY = 0; // the same on hyo
    ResultRecords records{};
    std::int16_t recordCount = 0;

    // --- Controls on the window ----------------------------------------------------------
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
    void createWindowControls();
    void createCanvasObjects();
    void connectHandlers();
    void selectStartingCase();
    void setUpGrid();
    void setGridVisible(bool visible);
    void clearTable();
    void printColumn(int k);
    void searchFreeLineSlot();
};
