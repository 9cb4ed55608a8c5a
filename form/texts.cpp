#include "form/texts.h"

#include <string>

namespace texts {

const char* figureName(int sides)
{
    switch (sides) {
    case 3:
        return "三角形";
    case 4:
        return "四角形";
    case 5:
        return "五角形";
    case 6:
        return "六角形";
    case 7:
        return "七角形";
    case 8:
        return "八角形";
    default:
        return "";
    }
}

std::string lineColourName(const char* colour)
{
    return std::string("直線の色 ") + colour;
}

std::string penName(bool thick, const char* colour)
{
    return std::string(thick ? bold : thin) + " " + colour;
}

std::string sidesButtonName(bool outer, bool more)
{
    return std::string(outer ? outerFigure : innerFigure) +
           (more ? "の辺を増やす" : "の辺を減らす");
}

std::string lineBoxName(int number)
{
    return std::string(lineTool) + " " + std::to_string(number);
}

const char* const figureViewName = "図";
const char* const tableViewName = "記録の表";
const char* const angleSumRowName = "角の和";

std::string degrees(int sum)
{
    return std::to_string(sum) + degree;
}

const char* const lineToolHelp = "オンにすると、図の上をドラッグして直線を引けます。";
const char* const memoHelp = "オンにすると、図と表にペンで書き込めます。";
const char* const gridHelp = "図に方眼を表示します。";
const char* const lineBoxHelp = "チェックを外すと、この直線が消えます。";
const char* const initialScreenHelp = "図形と表を始めの状態に戻します。";
const char* const recordHelp = "今の２つの図形と角の和を表に記録します。";
const char* const clearAllHelp = "表の記録をすべて消します。";
const char* const takeBackHelp = "表の最後の記録を消します。";

namespace {

// 外側の図形は四角形、内側の図形は三角形
std::string figures(int outerSides, int innerSides)
{
    return std::string(outerFigure) + "は" + figureName(outerSides) + "、" + innerFigure + "は" +
           figureName(innerSides);
}

const char* const penNotesNote = "メモの書き込みがあります。";

} // namespace

std::string figureDescription(int outerSides, int innerSides, int angleSum, int straightLines,
                              bool gridShown, bool penNotes)
{
    std::string text = figures(outerSides, innerSides) + "です。灰色の部分の角は" +
                       std::to_string(outerSides + innerSides) + "個で、角の和は" +
                       degrees(angleSum) + "です。";
    text += straightLines > 0 ? "直線が" + std::to_string(straightLines) + "本引いてあります。"
                              : std::string("直線は引いてありません。");
    text += gridShown ? "方眼を表示しています。" : "方眼は表示していません。";
    if (penNotes)
        text += penNotesNote;
    return text;
}

std::string columnHeading(int number)
{
    return std::to_string(number) + "回目";
}

// 2回分の記録があります。1回目は外側の図形 4、内側の図形 3、角の和 1260。...
std::string tableDescription(const AccessibleTable& table, bool penNotes)
{
    std::string text;
    if (table.columnHeadings.empty()) {
        text = "記録はまだありません。";
    } else {
        text = std::to_string(table.columnHeadings.size()) + "回分の記録があります。";
        for (std::size_t column = 0; column < table.columnHeadings.size(); ++column) {
            text += table.columnHeadings[column] + "は";
            for (std::size_t row = 0; row < table.rowHeadings.size(); ++row) {
                text += row == 0 ? "" : "、";
                text += table.rowHeadings[row] + " " + table.cells[row][column];
            }
            text += "。";
        }
    }
    if (penNotes)
        text += penNotesNote;
    return text;
}

std::string sidesChanged(bool outer, int sides, int angleSum)
{
    return std::string(outer ? outerFigure : innerFigure) + "は" + figureName(sides) +
           "、角の和は" + degrees(angleSum) + "です。";
}

std::string initialScreenShown(int outerSides, int innerSides, int angleSum)
{
    return "初期画面に戻しました。" + figures(outerSides, innerSides) + "、角の和は" +
           degrees(angleSum) + "です。";
}

std::string toolSwitched(const char* tool, bool on)
{
    return std::string(tool) + (on ? "をオンにしました。" : "をオフにしました。");
}

const char* const noFreeLine =
    "直線は7本とも引いてあります。直線 1～7 のチェックを外すと、その直線が消えます。";

std::string columnRecorded(int number, int outerSides, int innerSides, int angleSum)
{
    return columnHeading(number) + "を記録しました。" + outerFigure + " " +
           std::to_string(outerSides) + "、" + innerFigure + " " + std::to_string(innerSides) +
           "、" + angleSumRowName + " " + degrees(angleSum) + "。";
}

std::string columnTakenBack(int number)
{
    return columnHeading(number) + "の記録を消しました。";
}

const char* const tableCleared = "表の記録をすべて消しました。";

} // namespace texts
