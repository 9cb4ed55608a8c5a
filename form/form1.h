#pragma once

#include "canvas/palette.h"
#include "canvas/text_renderer.h"
#include "model/figure_state.h"
#include "table/result_table.h"
#include "tools/line_tool.h"
#include "tools/pen_tool.h"
#include "tools/tool_state.h"
#include "widgets/control_array.h"
#include "widgets/controls.h"
#include "widgets/picture_box.h"
#include "widgets/window.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's one form, without any toolkit: it owns all state, every control and every
// handler. Handlers of a subsystem live in their own source file (startup.cpp, side_count.cpp,
// grid.cpp, reset_screen.cpp, pen_handlers.cpp, line_handlers.cpp, table_handlers.cpp,
// mouse_handlers.cpp, snapshot.cpp); the logic they need without a form lives in model/, drawing/,
// tools/ and table/. A front end shows the controls and passes the user's input to the window
// (widgets/window.h), one call per input that returns its update; the text renderer it provides
// measures captions and prints the table's numbers.
// Controls and state are public so that tests can drive and read the form.
class Form1 : public Window, private PenSurfaces, private TableSheet {
public:
    explicit Form1(const TextRenderer& text);

    // --- The form itself -----------------------------------------------------------------
    static constexpr ControlBox kClientArea{0, 0, 1024, 687};
    static constexpr Rgb kBackColor = palette::background;
    Rgb BackColor() const { return kBackColor; }
    // The font of every control that names none of its own.
    const FontSpec& font() const { return font_; }
    // Everything the user sees, as text for the front end to keep (form/snapshot_format.h).
    std::string takeSnapshot() const;
    // Brings back what a snapshot holds, as one input whose update shows all of both boxes; a
    // snapshot that is damaged, of another version or invalid changes nothing: none.
    std::optional<Update> restoreSnapshot(std::string_view snapshot);

    // --- State ---------------------------------------------------------------------------
    FigureState figure;
    ToolState tool;
    ResultTable resultTable{static_cast<TableSheet&>(*this)};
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

    // --- Tools on the boxes --------------------------------------------------------------
    PenTool pen{static_cast<PenSurfaces&>(*this)};
    LineTool lineTool{{straightLines, lineBoxes}};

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
    void gamenMouseDown(const PointerEvent& event);
    void gamenMouseMove(const PointerEvent& event);
    void gamenMouseUp(const PointerEvent& event);
    void hyoMouseDown(const PointerEvent& event);
    void hyoMouseMove(const PointerEvent& event);
    void hyoMouseUp(const PointerEvent& event);

private:
    void createFormControls();
    void createCanvasObjects();
    void connectHandlers();
    template <typename T>
    void connectEach(const ControlArray<T>& members, void (Form1::*handler)(int));
    // Steps a side count up (index 0) or down within fewest..most, names the figure in
    // nameLabel and redraws.
    void stepSides(std::int16_t& count, int index, int fewest, int most, Label* nameLabel);
    void selectStartingCase();
    void layEdgeLines();
    void setUpGrid();
    void setGridVisible(bool visible);
    void showToolState();
    PixelCanvas& tableSheet() override;
    void showTableButtons();
    void clearTable();
    PictureBox& penBox(PenBox which) override;
    ShapeObject& eraserCursor(PenBox which) override;
    void finishLine(float x, float y);
    void endDrag();
    // What a screen reader is told: the fixed names, roles and descriptions, and then, after each
    // input, the toggles' states and the picture boxes' alternatives (accessibility.cpp).
    void nameControls();
    void describe();
    void inputEnding() override { describe(); }
    // Announces the tool switched off and the one switched on since `before`.
    void announceToolChange(Tool before);

    const TextRenderer& text_;
    FontSpec font_;
    OptionGroup options_;
};
