#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The bytes of a snapshot: little-endian integers, LEB128 counts and IEEE floats written one
// after another, and read back with every read checked against the end, so that a short or
// damaged text makes the reader fail instead of reading past it.
class ByteWriter {
public:
    void byte(std::uint8_t v) { bytes_.push_back(char(v)); }
    void u32(std::uint32_t v);
    // 7 bits a byte, low bits first, the top bit set on every byte but the last.
    void count(std::uint32_t v);
    void f32(float v);
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    // Each read gives nothing once a read has failed or the bytes have run out.
    std::optional<std::uint8_t> byte();
    std::optional<std::uint32_t> u32();
    std::optional<std::uint32_t> count();
    std::optional<float> f32();
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// The CRC-32 of zip and PNG (polynomial 0xEDB88320).
std::uint32_t crc32(std::string_view bytes);

// Base64 with padding (RFC 4648), the text web storage and settings files keep.
std::string toBase64(std::string_view bytes);
// Nothing for a text that is not base64 of that form.
std::optional<std::string> fromBase64(std::string_view text);
