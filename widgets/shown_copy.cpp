#include "widgets/shown_copy.h"

#include <algorithm>

void composeInto(PictureBox& box, const PixelRect& area, PixelCanvas& screen)
{
    Rgb* const bits = screen.bits();
    box.compose(area, [&](const PictureBox::Band& band) {
        const int width = band.area.width();
        for (int y = band.area.top; y < band.area.bottom; ++y)
            std::copy_n(band.bits + std::size_t(y - band.area.top) * std::size_t(width), width,
                        bits + std::size_t(y) * std::size_t(screen.width()) +
                            std::size_t(band.area.left));
    });
}

PixelCanvas composedBox(PictureBox& box)
{
    PixelCanvas screen(box.width(), box.height(), box.canvas().BackColor());
    composeInto(box, PixelRect{0, 0, box.width(), box.height()}, screen);
    return screen;
}
