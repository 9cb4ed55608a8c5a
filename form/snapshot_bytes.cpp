#include "form/snapshot_bytes.h"

#include <algorithm>
#include <array>
#include <cstring>

void ByteWriter::u32(std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        byte(std::uint8_t(v >> (8 * i)));
}

void ByteWriter::count(std::uint32_t v)
{
    for (; v >= 0x80; v >>= 7)
        byte(std::uint8_t(v | 0x80));
    byte(std::uint8_t(v));
}

void ByteWriter::f32(float v)
{
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4); // std::bit_cast, which Emscripten's library lacks
    u32(bits);
}

std::optional<std::uint8_t> ByteReader::byte()
{
    if (at_ >= bytes_.size())
        return std::nullopt;
    return std::uint8_t(bytes_[at_++]);
}

std::optional<std::uint32_t> ByteReader::u32()
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        const auto b = byte();
        if (!b)
            return std::nullopt;
        v |= std::uint32_t(*b) << (8 * i);
    }
    return v;
}

std::optional<std::uint32_t> ByteReader::count()
{
    std::uint32_t v = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const auto b = byte();
        if (!b)
            return std::nullopt;
        v |= std::uint32_t(*b & 0x7F) << shift;
        if (!(*b & 0x80))
            return v;
    }
    return std::nullopt; // more than five bytes: no count this writer wrote
}

std::optional<float> ByteReader::f32()
{
    const auto v = u32();
    if (!v)
        return std::nullopt;
    float f;
    std::memcpy(&f, &*v, 4);
    return f;
}

namespace {

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::uint32_t crc32(std::string_view bytes)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = kCrcTable[(c ^ std::uint8_t(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string toBase64(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? std::uint8_t(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            text.push_back(k <= n ? kBase64[(group >> (18 - 6 * k)) & 63] : '=');
    }
    return text;
}

std::optional<std::string> fromBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t group = 0;
        std::size_t padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const std::size_t digit = kBase64.find(c);
            // Padding only at the end of the text, in its last two places.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            if (digit == std::string_view::npos || padding)
                return std::nullopt;
            group = group << 6 | std::uint32_t(digit);
        }
        for (std::size_t k = 0; k < 3 - padding; ++k)
            bytes.push_back(char(group >> (16 - 8 * k)));
    }
    return bytes;
}
