#include "canvas/row_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// The fill's row operations on each path this build has, at the lengths where the SSE2 one
// changes how it works: below a block of sixteen, around whole blocks and words, and rows that
// end inside a word.

namespace {

constexpr Rgb kBorder = 0xFF000000;
constexpr Rgb kOther = 0xFFFFFFFF;

template <RowScan scan> struct Path {
    static constexpr RowScan value = scan;
};

using Paths = testing::Types<Path<RowScan::Scalar>
#if POLYGON_ANGLES_SSE2
                             ,
                             Path<RowScan::Sse2>
#endif
                             >;

template <typename P> class RowScanPaths : public testing::Test {
};
TYPED_TEST_SUITE(RowScanPaths, Paths);

// Each word of rows of several widths, border pixels at every third and every seventh column:
// a bit for each border pixel of the word, and set bits past the row's end, whatever lies in
// memory after it.
TYPED_TEST(RowScanPaths, WordMatchesMarksTheBorderPixelsAndThePastTheEnd)
{
    for (const int width : {1, 3, 15, 16, 17, 31, 63, 64, 65, 100, 127, 128, 130}) {
        // Border colour after the row, so a load past its end would set bits it must not.
        std::vector<Rgb> pixels(std::size_t(width) + 64, kBorder);
        for (int x = 0; x < width; ++x)
            pixels[std::size_t(x)] = (x % 3 == 0 || x % 7 == 0) ? kBorder : kOther;
        const PixelRow row{pixels.data(), width};
        for (int w = 0; w * 64 < width; ++w) {
            std::uint64_t expected = 0;
            for (int i = 0; i < 64; ++i) {
                const int x = 64 * w + i;
                if (x >= width || pixels[std::size_t(x)] == kBorder)
                    expected |= std::uint64_t(1) << i;
            }
            EXPECT_EQ(wordMatches<TypeParam::value>(row, w, kBorder), expected)
                << "width " << width << ", word " << w;
            // With no border pixel in the row only the bits past its end are set.
            EXPECT_EQ(wordMatches<TypeParam::value>(row, w, 0xFF123456),
                      width - 64 * w >= 64 ? 0 : ~std::uint64_t(0) << (width - 64 * w))
                << "width " << width << ", word " << w;
        }
    }
}

// Runs of every length up to three blocks, from every start within a block of four: exactly the
// run's pixels change.
TYPED_TEST(RowScanPaths, PaintRunPaintsExactlyTheRun)
{
    constexpr Rgb kFill = 0xFFC0C0C0;
    for (int offset = 0; offset < 4; ++offset) {
        for (int count = 1; count <= 48; ++count) {
            std::vector<Rgb> pixels(64 + 4, kOther);
            paintRun<TypeParam::value>(pixels.data() + offset, count, kFill);
            std::vector<int> wrong;
            for (int x = 0; x < int(pixels.size()); ++x) {
                const bool inRun = x >= offset && x < offset + count;
                if (pixels[std::size_t(x)] != (inRun ? kFill : kOther))
                    wrong.push_back(x);
            }
            EXPECT_EQ(wrong, std::vector<int>{})
                << "offset " << offset << ", count " << count << ": wrong pixels";
        }
    }
}

} // namespace
