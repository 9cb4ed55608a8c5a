/*
 * Writes a short header, then red, green and blue bytes row by row; a failed open or write sticks
 * in the stream until the final check.
 */
#include "tests/support/ppm_image.h"

#include <fstream>

bool savePpm(const std::string& file, int width, int height,
             const std::function<Rgb(int x, int y)>& pixel)
{
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = pixel(x, y);
            out.put(char((c >> 16) & 0xFF)).put(char((c >> 8) & 0xFF)).put(char(c & 0xFF));
        }
    return bool(out);
}
