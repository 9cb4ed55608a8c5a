#pragma once

#include "form/form1.h"

#include <string>

// The form as the web page builds and updates its elements from it, in JSON: the same text in
// the page (from the WebAssembly core) and in the native build (the layout the page's tests
// compare against).

// The page's web face made of the form's faces (the @font-face rule of web/shell.html).
inline constexpr const char* kFormFace = "polygon-angles-face";

// A CSS font for a core font: the page's form face where the font has the form's faces, its
// faces, then the Japanese sans-serif faces of the usual school machines (Windows, ChromeOS,
// iPadOS), then the browser's sans-serif.
std::string cssFont(const FontSpec& font);

// One control as the layout makes it, with its state: {"id", "name", "index", "kind",
// "container", "font", "stretch", "fore", "back", "autoSize", and the state's members}. The id
// is the element's (Control::layoutId), container the id of the picture box it lies on or null,
// font the CSS font at the normal weight (the state's "bold" says which), colours "#rrggbb". A
// state (ControlState): {"caption", "left", "top", "width", "height", "bold", "enabled", "value",
// "a11y"}; a11y is what a screen reader is told: {"role": "button", "toggle", "radio", "check",
// "text", "graphic", "table" or "hidden", "name", "description", "pressed"}, a table with "table":
// {"rows": [row headings], "columns": [column headings], "cells": [[row], ...]}.
std::string controlJson(const Control& control);

// An update: {"controls": [[control id, its state], ...], "boxes": [[box id, left, top, right,
// bottom], ...], "caption": the new caption or null, "unload", "announcement": what a screen
// reader is to say of the input once, "" for nothing, "restart"}.
std::string updateJson(const Update& update);

// {"caption", "width", "height", "back", "font", "controls": [every control in layout order],
//  "tabOrder": [the ids of the controls the keyboard focus visits, in its order]}.
std::string formJson(const Form1& form);
