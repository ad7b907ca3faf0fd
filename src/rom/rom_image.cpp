/*
 * Translates PC offsets, which leave out the copier header, into places in the stored file. Span
 * and WriteBytes pass through Check, which throws by way of Fail, whereas From answers an outside
 * offset with an empty span. Spans point into the image's own buffer, so Extend may invalidate
 * earlier ones.
 */
#include "rom/rom_image.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "base/hex.h"

namespace telvo {

RomImage::RomImage(Bytes file, int header_size, QString path)
    : file_(std::move(file)), header_size_(header_size), path_(std::move(path)) {}

PcOffset RomImage::Size() const {
    // A file shorter than its header counts as empty, not as negative in size.
    return std::max(0, int(file_.size()) - header_size_);
}

bool RomImage::Contains(PcOffset offset, int length) const {
    // Subtracting avoids the overflow that offset + length could cause. At size 100, offset 96
    // admits length 4 but not 5.
    return offset >= 0 && length >= 0 && length <= Size() - offset;
}

ByteSpan RomImage::Span(PcOffset offset, int length) const {
    Check(offset, length);
    return From(offset).first(length);
}

ByteSpan RomImage::From(PcOffset offset) const {
    return Contains(offset) ? ByteSpan(file_).subspan(header_size_ + offset) : ByteSpan();
}

void RomImage::WriteBytes(PcOffset offset, ByteSpan bytes) {
    // Nothing to write is accepted at any offset, even outside the image.
    if (bytes.empty()) return;
    Check(offset, int(bytes.size()));
    std::ranges::copy(bytes, file_.begin() + header_size_ + offset);
}

void RomImage::Extend(PcOffset size, std::uint8_t fill) {
    if (size > Size()) file_.resize(std::size_t(header_size_) + size, fill);
}

void RomImage::Fail(const QString& reason) const {
    throw RomError(path_, reason);
}

void RomImage::Check(PcOffset offset, int length) const {
    if (Contains(offset, length)) return;
    // A typed offset may lie far behind the end, and the data's last byte further still.
    const auto position = [](std::int64_t value) { return Hex(std::uint32_t(value)).rightJustified(6, '0'); };
    Fail(QString("The file is too short: it ends at $%1, and the data lies at $%2 to $%3.")
             .arg(position(Size()), position(offset), position(std::int64_t(offset) + length - 1)));
}

// Writes each run of differing bytes separately: 1 2 3 4 over stored 1 9 3 writes 2 at offset + 1
// and 4 at offset + 3.
void WriteChangedBytes(RomImage& image, PcOffset offset, ByteSpan bytes, ByteSpan stored) {
    const auto differs = [&](std::size_t i) { return i >= stored.size() || bytes[i] != stored[i]; };
    for (std::size_t start = 0; start < bytes.size();) {
        if (!differs(start)) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < bytes.size() && differs(end)) ++end;
        image.WriteBytes(offset + PcOffset(start), bytes.subspan(start, end - start));
        start = end;
    }
}

}  // namespace telvo
