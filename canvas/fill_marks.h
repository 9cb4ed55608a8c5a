#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// One bit per pixel of a bitmap, set where a flood fill has painted: the fill's visited state,
// kept apart from the pixels so that they are written once, with their final colour. Each row
// starts on a whole 64-bit word, so runs of painted pixels are passed over a word at a time.
// Between fills every bit is clear; a fill clears the rows it touched when it is done, which
// costs a few words a row.
class FillMarks {
public:
    // Makes room for a bitmap of the size, all clear; does nothing when it has the size already.
    void fit(int width, int height)
    {
        const int wordsPerRow = (width + kBits - 1) / kBits;
        if (wordsPerRow == wordsPerRow_ && height == height_)
            return;
        wordsPerRow_ = wordsPerRow;
        height_ = height;
        words_.assign(std::size_t(wordsPerRow) * std::size_t(height), 0);
    }

    // Whether pixel x of row y is marked.
    bool isSet(int y, int x) const { return (row(y)[x / kBits] >> (x % kBits) & 1) != 0; }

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
        std::fill(words + first + 1, words + last, kAll);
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

    // Clears rows top to bottom, both included.
    void clearRows(int top, int bottom) { std::fill(row(top), row(bottom + 1), Word(0)); }

private:
    using Word = std::uint64_t;
    static constexpr int kBits = 64;
    static constexpr Word kAll = ~Word(0);

    Word* row(int y) { return words_.data() + std::size_t(y) * std::size_t(wordsPerRow_); }
    const Word* row(int y) const
    {
        return words_.data() + std::size_t(y) * std::size_t(wordsPerRow_);
    }

    int wordsPerRow_ = 0;
    int height_ = 0;
    std::vector<Word> words_;
};
