#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// A flood fill's working state for one bitmap, kept with the canvas between fills so that a fill
// allocates nothing once the first one has run.
//
// One bit per pixel, set where the fill may not go: pixels it has painted, and pixels of the
// border colour. Each row starts on a whole 64-bit word. The border pixels of a word are added
// the first time the fill looks at that word (its "compared" flag then says so), so a pixel is
// compared with the border colour once however many runs pass it, and only words next to the
// region are compared at all. The fill then grows runs and finds the open stretches beside them
// a word at a time. Bits of the last word beyond the bitmap's width are set when it is compared,
// so a search along a row stops at its end.
// Between fills every bit and flag is clear; a fill clears the rows it touched when it is done,
// which costs a few words a row.
class FillMarks {
public:
    using Word = std::uint64_t;
    static constexpr int kBits = 64;
    static constexpr Word kAll = ~Word(0);

    // Columns left to right of row y, to be searched for open pixels: they lie beside a run that
    // was painted on row y - dy, which is searched again only where a run reaches past it.
    struct Span {
        int y;
        int left;
        int right;
        int dy;
    };

    // Makes room for a bitmap of the size, all clear; does nothing when it has the size already.
    void fit(int width, int height)
    {
        const int wordsPerRow = (width + kBits - 1) / kBits;
        if (wordsPerRow == wordsPerRow_ && height == height_)
            return;
        wordsPerRow_ = wordsPerRow;
        height_ = height;
        words_.assign(std::size_t(wordsPerRow) * std::size_t(height), 0);
        compared_.assign(words_.size(), 0);
    }

    int wordsPerRow() const { return wordsPerRow_; }

    // Word w of row y, its border pixels added by `compare(w)` (the word's border bits) the first
    // time it is asked for. Always inlined: the fill asks for a word at every step of a search,
    // and as a call each lookup costs several times its own work.
    template <typename Compare>
    [[gnu::always_inline]] Word& comparedWord(int y, int w, Compare compare)
    {
        const std::size_t i = std::size_t(y) * std::size_t(wordsPerRow_) + std::size_t(w);
        if (!compared_[i]) {
            compared_[i] = 1;
            words_[i] |= compare(w);
        }
        return words_[i];
    }

    // Sets the bits from left to right of row y, both included.
    void set(int y, int left, int right)
    {
        Word* const words = row(y);
        const int first = left / kBits;
        const int last = right / kBits;
        const Word head = kAll << (left % kBits);
        const Word tail = kAll >> (kBits - 1 - right % kBits);
        if (first == last) {
            words[first] |= head & tail;
            return;
        }
        words[first] |= head;
        for (int w = first + 1; w < last; ++w)
            words[w] = kAll;
        words[last] |= tail;
    }

    // The first x from `from` to `to` (both included) whose bit in row y is clear, or to + 1.
    int nextClear(int y, int from, int to) const
    {
        const Word* const words = row(y);
        int w = from / kBits;
        const int last = to / kBits;
        Word clear = ~words[w] & (kAll << (from % kBits));
        while (clear == 0) {
            if (++w > last)
                return to + 1;
            clear = ~words[w];
        }
        return std::min(w * kBits + std::countr_zero(clear), to + 1);
    }

    // Clears rows top to bottom, both included, with their compared flags.
    void clearRows(int top, int bottom)
    {
        const std::size_t begin = std::size_t(top) * std::size_t(wordsPerRow_);
        const std::size_t end = std::size_t(bottom + 1) * std::size_t(wordsPerRow_);
        std::fill(words_.begin() + std::ptrdiff_t(begin), words_.begin() + std::ptrdiff_t(end),
                  Word(0));
        std::fill(compared_.begin() + std::ptrdiff_t(begin),
                  compared_.begin() + std::ptrdiff_t(end), std::uint8_t(0));
    }

    // The fill's stack of spans, empty between fills.
    std::vector<Span>& spans() { return spans_; }

private:
    // Row y's words, left to right.
    Word* row(int y) { return words_.data() + std::size_t(y) * std::size_t(wordsPerRow_); }
    const Word* row(int y) const
    {
        return words_.data() + std::size_t(y) * std::size_t(wordsPerRow_);
    }

    int wordsPerRow_ = 0;
    int height_ = 0;
    std::vector<Word> words_;
    std::vector<std::uint8_t> compared_;
    std::vector<Span> spans_;
};
