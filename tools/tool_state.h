#pragma once

// The annotation tool that is on: the two exclude each other.
enum class Tool { None, Pen, Line };

// Which annotation tool is on, and whether the grid shows.
struct ToolState {
    Tool active = Tool::None;
    bool gridShown = false;
};
