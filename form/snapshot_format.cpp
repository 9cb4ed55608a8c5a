#include "form/snapshot_format.h"

#include <cmath>

namespace {

// Raised whenever what is written changes, so that an older snapshot is not misread.
constexpr std::uint8_t kVersion = 1;
constexpr std::string_view kMagic = "PA";
// Pointer positions, line ends and widths beyond this are no input's.
constexpr float kFarthest = 1e6f;

void writeBitmap(ByteWriter& out, const FormSnapshot::Bitmap& bitmap)
{
    out.count(std::uint32_t(bitmap.drawWidth));
    writeRuns(out, bitmap.runs);
    out.count(bitmap.penNotes);
}

// Reads a snapshot's values, each checked as it is read; any check failing fails it all.
class SnapshotReader {
public:
    SnapshotReader(std::string_view bytes, const SnapshotShape& shape) : in_(bytes), shape_(shape)
    {
    }

    std::optional<FormSnapshot> read()
    {
        FormSnapshot s{};
        s.outerCount = std::int16_t(number(4, 8));
        s.innerCount = std::int16_t(number(3, 7));
        const int columns = number(0, kMaxColumns);
        for (int k = 0; k < columns && ok_; ++k) {
            ResultRecord record;
            record.outerSides = std::int16_t(number(4, 8));
            record.innerSides = std::int16_t(number(3, 7));
            record.angleSum = std::int16_t(number(0, 0xFFFF));
            s.records.push_back(record);
        }
        s.tool = Tool(number(0, 2));
        s.penColor = colour();
        s.lineColor = colour();
        s.lineSlot = LineSlot::numbered(number(0, kLineSlotCount));
        s.gridShown = flag();
        s.selectedOption = number(0, shape_.optionCount - 1);
        for (bool& ticked : s.lineBoxes)
            ticked = flag();
        for (FormSnapshot::Line& line : s.straightLines)
            line = {coordinate(), coordinate(), coordinate(), coordinate(), colour(), flag()};
        s.nonClear = flag();
        s.gamenCursor = cursor();
        s.hyoCursor = cursor();
        s.gamen = bitmap(shape_.gamenWidth, shape_.gamenHeight);
        s.hyo = bitmap(shape_.hyoWidth, shape_.hyoHeight);
        if (!ok_ || !in_.atEnd())
            return std::nullopt;
        return s;
    }

private:
    int number(int low, int high)
    {
        const auto v = in_.count();
        ok_ = ok_ && v && *v >= std::uint32_t(low) && *v <= std::uint32_t(high);
        return ok_ ? int(*v) : low;
    }
    bool flag() { return number(0, 1) == 1; }
    PaletteIndex colour() { return PaletteIndex{std::int16_t(number(0, 15))}; }
    float coordinate()
    {
        const auto v = in_.f32();
        ok_ = ok_ && v && std::isfinite(*v) && std::fabs(*v) <= kFarthest;
        return ok_ ? *v : 0;
    }
    FormSnapshot::Cursor cursor()
    {
        FormSnapshot::Cursor c{coordinate(), coordinate(), coordinate(), flag()};
        ok_ = ok_ && c.width >= 0;
        return c;
    }
    FormSnapshot::Bitmap bitmap(int width, int height)
    {
        FormSnapshot::Bitmap b{number(1, 32767), {}, false};
        if (!ok_)
            return b;
        auto runs = readRuns(in_, std::uint32_t(width) * std::uint32_t(height));
        ok_ = runs.has_value();
        if (ok_)
            b.runs = std::move(*runs);
        b.penNotes = flag();
        return b;
    }

    ByteReader in_;
    const SnapshotShape& shape_;
    bool ok_ = true;
};

} // namespace

std::string encodeSnapshot(const FormSnapshot& s)
{
    ByteWriter out;
    for (const char c : kMagic)
        out.byte(std::uint8_t(c));
    out.byte(kVersion);
    out.count(std::uint32_t(s.outerCount));
    out.count(std::uint32_t(s.innerCount));
    out.count(std::uint32_t(s.records.size()));
    for (const ResultRecord& record : s.records) {
        out.count(std::uint32_t(record.outerSides));
        out.count(std::uint32_t(record.innerSides));
        out.count(std::uint16_t(record.angleSum));
    }
    out.count(std::uint32_t(s.tool));
    out.count(std::uint32_t(s.penColor.value));
    out.count(std::uint32_t(s.lineColor.value));
    out.count(s.lineSlot ? std::uint32_t(s.lineSlot->number()) : 0);
    out.count(s.gridShown);
    out.count(std::uint32_t(s.selectedOption));
    for (const bool ticked : s.lineBoxes)
        out.count(ticked);
    for (const FormSnapshot::Line& line : s.straightLines) {
        for (const float v : {line.x1, line.y1, line.x2, line.y2})
            out.f32(v);
        out.count(std::uint32_t(line.colour.value));
        out.count(line.visible);
    }
    out.count(s.nonClear);
    for (const FormSnapshot::Cursor& c : {s.gamenCursor, s.hyoCursor}) {
        for (const float v : {c.left, c.top, c.width})
            out.f32(v);
        out.count(c.visible);
    }
    writeBitmap(out, s.gamen);
    writeBitmap(out, s.hyo);
    out.u32(crc32(out.bytes()));
    return toBase64(out.bytes());
}

std::optional<FormSnapshot> decodeSnapshot(std::string_view text, const SnapshotShape& shape)
{
    const std::optional<std::string> bytes = fromBase64(text);
    const std::size_t head = kMagic.size() + 1;
    if (!bytes || bytes->size() < head + 4)
        return std::nullopt;
    const std::string_view all = *bytes;
    const std::string_view body = all.substr(0, all.size() - 4);
    ByteReader sum(all.substr(body.size()));
    if (sum.u32() != crc32(body) || body.substr(0, kMagic.size()) != kMagic ||
        std::uint8_t(body[kMagic.size()]) != kVersion)
        return std::nullopt;
    return SnapshotReader(body.substr(head), shape).read();
}
