#pragma once

// A mouse's, finger's or pen's input on a picture box, in the box's pixels. A finger or a pen is
// the left button.

enum class MouseButton { None, Left, Right, Middle };

struct MouseButtons {
    bool left = false;
    bool right = false;
    bool middle = false;
};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct PointerEvent {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Move;
    // The button pressed or released; none for a move.
    MouseButton button = MouseButton::None;
    // The buttons held during a move.
    MouseButtons held;
    Modifiers modifiers;
    float x = 0;
    float y = 0;

    static PointerEvent press(MouseButton button, float x, float y)
    {
        return {Kind::Press, button, {}, {}, x, y};
    }
    static PointerEvent move(float x, float y, MouseButtons held = {})
    {
        return {Kind::Move, MouseButton::None, held, {}, x, y};
    }
    static PointerEvent release(MouseButton button, float x, float y)
    {
        return {Kind::Release, button, {}, {}, x, y};
    }
};
