#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include <QString>

#include "base/bytes.h"
#include "rom/address.h"
#include "rom/codec.h"
#include "rom/record.h"

namespace telvo {

inline constexpr int kCopierHeaderSize = 512;

/// The bytes of an image while one command works on them. It is addressed by PC offsets, so nothing
/// else needs to know of the copier header. An access outside the image throws `RomError`.
class RomImage {
public:
    /// `path` is the name that errors give.
    explicit RomImage(Bytes file, int header_size = 0, QString path = {});

    /// The length without the copier header.
    PcOffset Size() const;
    bool Contains(PcOffset offset, int length = 1) const;

    ByteSpan Span(PcOffset offset, int length) const;
    /// Everything from `offset` on; empty when that lies outside the image.
    ByteSpan From(PcOffset offset) const;

    std::uint8_t Byte(PcOffset offset) const { return Read<std::uint8_t>(offset); }
    std::uint16_t Word(PcOffset offset) const { return Read<std::uint16_t>(offset); }
    /// For the marks of patches, which an image that ends before them does not have.
    std::uint8_t ByteOrZero(PcOffset offset) const { return Decode<std::uint8_t>(From(offset)); }

    template <typename T>
    T Read(PcOffset offset) const {
        return Decode<T>(Span(offset, kStoredSize<T>));
    }

    template <typename T>
    std::vector<T> ReadArray(PcOffset offset, int count) const {
        return DecodeArray<T>(Span(offset, count * kStoredSize<T>), 0, count);
    }

    /// Never throws: a stream that is damaged or lies outside the image unpacks to nothing.
    Decompressed Decompress(PcOffset offset) const { return DecompressBytes(From(offset)); }

    void WriteBytes(PcOffset offset, ByteSpan bytes);
    /// Lengthens the image to `size`, filling with `fill`; a shorter size changes nothing.
    void Extend(PcOffset size, std::uint8_t fill);
    void WriteByte(PcOffset offset, std::uint8_t byte) { Write(offset, byte); }
    void WriteWord(PcOffset offset, std::uint16_t word) { Write(offset, word); }

    /// Writes a value, a record or a whole list of them.
    template <typename T>
    void Write(PcOffset offset, const T& value) {
        static_assert(!std::is_same_v<T, int>, "Say how wide the value is: WriteByte or WriteWord.");
        WriteBytes(offset, Encode(value));
    }

    /// Throws the `RomError` that names this image.
    [[noreturn]] void Fail(const QString& reason) const;

    /// The file as it is stored, copier header and all.
    const Bytes& File() const { return file_; }
    int HeaderSize() const { return header_size_; }

private:
    void Check(PcOffset offset, int length) const;

    Bytes file_;
    int header_size_;
    QString path_;
};

/// Writes those of `bytes` that differ from `stored`, and all beyond its end. Parts of the game's data can
/// share bytes, and so a part that is written as it was stored undoes no edit that the same command made
/// to another.
void WriteChangedBytes(RomImage& image, PcOffset offset, ByteSpan bytes, ByteSpan stored);

}  // namespace telvo
