#pragma once

#include "canvas/text_renderer.h"

// The text engine a form's tests draw and measure with. Each test executable links the one its
// expectations are written for: the core's tests the stand-in block font (block_test_text),
// the desktop's the program's own Qt text (tests/desktop's qt_test_text).
const TextRenderer& testText();
