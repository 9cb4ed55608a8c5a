#pragma once

// Every text the window shows, in one place.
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

} // namespace texts
