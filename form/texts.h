#pragma once

#include "widgets/accessible.h"

#include <string>

// Every text the window shows, and what a screen reader is told, in one place.
namespace texts {

inline constexpr const char* windowCaption = "平行と合同の利用２　by s.Hoshizuki";
inline constexpr const char* title = "多角形の性質の利用";

inline constexpr const char* lineTool = "直線";
inline constexpr const char* memo = "メモ";
inline constexpr const char* bold = "太字";
inline constexpr const char* thin = "細字";
inline constexpr const char* initialScreen = "初期画面";
inline constexpr const char* grid = "方眼";
inline constexpr const char* outerFigure = "外側の図形";
inline constexpr const char* innerFigure = "内側の図形";
inline constexpr const char* angleSumHeading = "２つの図形の角の和";
inline constexpr const char* plus = "＋";
inline constexpr const char* minus = "－";
inline constexpr const char* degree = "°";
inline constexpr const char* record = "記録";
inline constexpr const char* clearAll = "全消去";
inline constexpr const char* takeBack = "戻る";
inline constexpr const char* quit = "終了";
inline constexpr const char* nonClear = "nonClear";
inline constexpr const char* angleSumRow = "角　の　和";

inline constexpr const char* red = "赤";
inline constexpr const char* yellow = "黄";
inline constexpr const char* blue = "青";
inline constexpr const char* green = "緑";
inline constexpr const char* black = "黒";
inline constexpr const char* purple = "紫";
inline constexpr const char* eraser = "消しゴム";

// The name of a polygon with 3 to 8 sides.
const char* figureName(int sides);

// --- What a screen reader is told ----------------------------------------------------------

// Names that tell the controls apart where their captions do not.
std::string lineColourName(const char* colour);      // 直線の色 赤
std::string penName(bool thick, const char* colour); // 太字 赤, 細字 消しゴム
std::string sidesButtonName(bool outer, bool more);  // 外側の図形の辺を増やす
std::string lineBoxName(int number);                 // 直線 1
extern const char* const figureViewName;
extern const char* const tableViewName;
// The table's third row, whose caption is spaced out for the eye.
extern const char* const angleSumRowName;
// A sum in degrees: 1260°.
std::string degrees(int sum);

// What a control does, where its name alone does not say it.
extern const char* const lineToolHelp;
extern const char* const memoHelp;
extern const char* const gridHelp;
extern const char* const lineBoxHelp;
extern const char* const initialScreenHelp;
extern const char* const recordHelp;
extern const char* const clearAllHelp;
extern const char* const takeBackHelp;

// gamen's text alternative: the figures by name, the grey region's angles and their sum, the
// straight lines drawn, the grid, and whether the pen wrote on it.
std::string figureDescription(int outerSides, int innerSides, int angleSum, int straightLines,
                              bool gridShown, bool penNotes);
// The table's column of the `number`th record: 1回目.
std::string columnHeading(int number);
// hyo's text alternative: the table, column by column, and whether the pen wrote on it.
std::string tableDescription(const AccessibleTable& table, bool penNotes);

// Announcements after an input.
std::string sidesChanged(bool outer, int sides, int angleSum);
std::string initialScreenShown(int outerSides, int innerSides, int angleSum);
std::string toolSwitched(const char* tool, bool on);
extern const char* const noFreeLine;
std::string columnRecorded(int number, int outerSides, int innerSides, int angleSum);
std::string columnTakenBack(int number);
extern const char* const tableCleared;

} // namespace texts
