#pragma once

#include <cstdint>

// A stream is a run of commands, each a header and an argument, closed by `kEndOfStream`.
// A short header is `kkklllll`, a long one `111kkkll llllllll`: the kind, and the length less one.

namespace telvo::codec {

/// What a command puts out, and from which argument.
enum class Kind : std::uint8_t {
    Literal,           ///< The bytes that follow.
    ByteFill,          ///< One byte, repeated.
    WordFill,          ///< Two bytes in turn.
    RisingFill,        ///< One byte, then each next one greater by 1.
    FarCopy,           ///< The output from a 16-bit position, low byte first.
    InvertedFarCopy,   ///< The same with every byte inverted.
    NearCopy,          ///< The output from a distance of 1 to 255 back.
    InvertedNearCopy,  ///< The same with every byte inverted.
};

inline constexpr std::uint8_t kEndOfStream = 0xFF;
inline constexpr std::uint8_t kLongHeaderMark = 0xE0;
inline constexpr int kShortLength = 32;
inline constexpr int kLongLength = 1024;

/// The most that a short header can ask for. That of the last kind would be the mark of a long one.
constexpr int ShortLimit(Kind kind) {
    return kind == Kind::InvertedNearCopy ? 0 : kShortLength;
}

/// The most that a long header can ask for. Beyond 768, that of the last kind would end the stream.
constexpr int LongLimit(Kind kind) {
    return kind == Kind::InvertedNearCopy ? 768 : kLongLength;
}

constexpr int HeaderSize(Kind kind, int length) {
    return length <= ShortLimit(kind) ? 1 : 2;
}

constexpr int ArgumentSize(Kind kind, int length) {
    if (kind == Kind::Literal) return length;
    return kind == Kind::WordFill || kind == Kind::FarCopy || kind == Kind::InvertedFarCopy ? 2 : 1;
}

/// Bytes that repeat those `Distance` before them. The two stretches may overlap.
struct Match {
    int Length = 0;
    int Distance = 0;
};

/// The longest matches that end with one byte: of the bytes as they are, and of their inverses.
struct Matches {
    Match Plain;
    Match Inverted;
};

}  // namespace telvo::codec
