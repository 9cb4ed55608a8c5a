#pragma once

#include "canvas/pixel_canvas.h"
#include "widgets/picture_box.h"

// What a picture box shows, copied into a canvas of the box's size as a front end copies it to
// its screen: for the tests and tools that read a box's pixels afterwards.

// Composes `area` of the box into `screen`, a canvas of the box's size; the other pixels keep
// what they held.
void composeInto(PictureBox& box, const PixelRect& area, PixelCanvas& screen);

// The whole box composed, in a canvas of its size.
PixelCanvas composedBox(PictureBox& box);
