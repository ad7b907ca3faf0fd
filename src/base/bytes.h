#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <QByteArrayView>

namespace telvo {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline Bytes ToBytes(QByteArrayView text) {
    return Bytes(text.begin(), text.end());
}

/// The same bytes, as Qt's text functions take them.
inline QByteArrayView AsText(ByteSpan bytes) {
    return QByteArrayView(bytes.data(), qsizetype(bytes.size()));
}

inline void Append(Bytes& bytes, ByteSpan more) {
    for (const std::uint8_t byte : more) bytes.push_back(byte);
}

/// The bits of a byte, the most significant first.
using Bits = std::array<bool, 8>;

constexpr std::uint8_t FromBin(const Bits& bits) {
    std::uint8_t byte = 0;
    for (int i = 0; i < 8; ++i) byte |= bits[i] << (7 - i);
    return byte;
}

}  // namespace telvo
