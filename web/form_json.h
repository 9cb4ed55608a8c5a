#pragma once

#include "form/form1.h"

#include <string>

// The form as the web page builds and updates its elements from it, in JSON: the same text in
// the page (from the WebAssembly core) and in the native build (the layout the page's tests
// compare against).

// A CSS font for a core font: its faces, then the Japanese sans-serif faces of the usual school
// machines (Windows, ChromeOS, iPadOS), then the browser's sans-serif.
std::string cssFont(const FontSpec& font);

// One control: {"id", "name", "index", "kind", "container", "left", "top", "width", "height",
// "caption", "font", "stretch", "bold", "enabled", "value", "fore", "back", "autoSize"}; id is
// the name with "_index" for an array member, container the id of the picture box it lies on
// or null, colours "#rrggbb".
std::string controlJson(const Control& control);

// {"caption", "width", "height", "back", "font", "controls": [every control in layout order]}.
std::string formJson(const Form1& form);
