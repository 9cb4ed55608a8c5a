#pragma once

#include "canvas/palette.h"
#include "canvas/text_renderer.h"
#include "widgets/control_array.h"
#include "widgets/controls.h"
#include "widgets/inputs.h"
#include "widgets/picture_box.h"
#include "widgets/update.h"
#include "model/figure_state.h"
#include "table/result_record.h"
#include "tools/tool_state.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The program's one form, without any toolkit: it owns all state, every control and every
// handler. Handlers of a subsystem live in their own source file (startup.cpp, side_count.cpp,
// grid.cpp, reset_screen.cpp, pen_handlers.cpp, line_handlers.cpp, table_handlers.cpp,
// mouse_handlers.cpp, snapshot.cpp); the logic they need without a form lives in model/, drawing/,
// tools/ and table/. A front end shows the controls and passes the user's input to them; the text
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
    void onInputHandled(std::function<void()> handled) { handled_ = std::move(handled); }
    // What changed since the last call (the first one: since the form was made).
    Form1Update takeUpdate();
    // Everything the user sees, as text for the front end to keep (form/snapshot_format.h).
    std::string takeSnapshot() const;
    // Brings back what a snapshot holds, as one input whose update shows all of both boxes;
    // a snapshot that is damaged, of another version or invalid changes nothing: false.
    bool restoreSnapshot(std::string_view snapshot);

    // --- State ---------------------------------------------------------------------------
    FigureState figure;
    ToolState tool;
    ResultRecords records{};
    std::int16_t recordCount = 0;
    // The pen (or its eraser) has drawn on the box since its bitmap was last cleared.
    bool gamenPenNotes = false;
    bool hyoPenNotes = false;

    // --- Controls on the form ------------------------------------------------------------
    // Each with its layout name, which is its name() and the page's element id.
    Label* titleLabel;                            // Label1
    CommandButton* lineToolButton;                // Command5
    ControlArray<OptionButton> lineColourOptions; // Option2
    ControlArray<CheckBox> lineBoxes;             // Check1
    CommandButton* memoButton;                    // Command3
    ControlArray<Label> penRowLabels;             // Label4
    ControlArray<OptionButton> penColourOptions;  // Option1
    CommandButton* initialScreenButton;           // Command1
    PictureBox* gamen;
    CommandButton* gridButton;                     // Command4
    ControlArray<Label> headingLabels;             // Label9
    ControlArray<CommandButton> outerSidesButtons; // Command6
    Label* outerNameLabel;                         // Label6
    ControlArray<CommandButton> innerSidesButtons; // Command7
    Label* innerNameLabel;                         // Label8
    Label* angleSumLabel;                          // Label10
    Label* degreeLabel;                            // Label11
    CommandButton* recordButton;                   // Command8
    CommandButton* clearTableButton;               // Command9
    CommandButton* takeBackButton;                 // Command10
    CommandButton* quitButton;                     // Command2
    CheckBox* nonClearBox;                         // Check3
    PictureBox* hyo;

    // --- Objects on gamen ----------------------------------------------------------------
    ControlArray<LineObject> outerEdgeLines;      // Line1
    ControlArray<LineObject> innerEdgeLines;      // Line5
    ControlArray<LineObject> straightLines;       // Line4
    ControlArray<LineObject> horizontalGridLines; // Line2
    ControlArray<LineObject> verticalGridLines;   // Line3
    ShapeObject* gamenEraserCursor;               // Shape1
    Label* gamenBlankLabel;                       // Label7

    // --- Objects on hyo ------------------------------------------------------------------
    Label* outerRowLabel;         // Label2
    Label* innerRowLabel;         // Label3
    Label* angleSumRowLabel;      // Label5
    LineObject* tableHeadingRule; // Line6
    LineObject* tableOuterRule;   // Line7
    LineObject* tableInnerRule;   // Line8
    ShapeObject* hyoEraserCursor; // Shape2

    // --- Procedures ----------------------------------------------------------------------
    void SetPresetFigures();
    void ResetScreen();
    void DrawAngleMarks();

    // --- Handlers ------------------------------------------------------------------------
    void formLoad();
    void initialScreenClick(); // 初期画面
    void quitClick();          // 終了
    void memoClick();          // メモ
    void gridClick();          // 方眼
    void lineToolClick();      // 直線
    void outerSidesClick(int index);
    void innerSidesClick(int index);
    void recordClick();     // 記録
    void clearTableClick(); // 全消去
    void takeBackClick();   // 戻る
    void penColourClick(int index);
    void lineColourClick(int index);
    void lineBoxClick(int index);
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
    void layEdgeLines();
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
    // What a screen reader is told: the fixed names, roles and descriptions, and then, after each
    // input, the toggles' states and the picture boxes' alternatives (accessibility.cpp).
    void nameControls();
    void describe();
    void announce(const std::string& text);
    // Announces the tool switched off and the one switched on since `before`.
    void announceToolChange(Tool before);

    const TextRenderer& text_;
    std::string caption_;
    std::string shownCaption_;
    bool unloading_ = false;
    std::string announcement_;
    std::function<void()> handled_;
    bool restarting_ = false;
    FontSpec font_;
    Inputs inputs_;
    OptionGroup options_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> controlList_;
    std::vector<Control*> tabOrder_;
};
