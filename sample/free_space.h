#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "rom/rom_image.h"

// Writing that throws `Error` rather than cover what is there already.

namespace telvo::sample {

inline constexpr std::uint8_t kFreeByte = 0xFF;

void PlaceBytes(RomImage& image, PcOffset offset, ByteSpan bytes);

/// Places values, records or lists of them back to back.
template <typename... T>
void Place(RomImage& image, PcOffset offset, const T&... values) {
    static_assert((!std::is_same_v<T, int> && ...), "Say how wide the value is.");
    PlaceBytes(image, offset, Encode(values...));
}

/// The place of a compressed block in the game.
struct Slot {
    PcOffset Offset = 0;
    int Length = 0;
};

void PlaceStream(RomImage& image, Slot slot, ByteSpan stream);

/// A stretch of one bank that is filled from its start, without gaps but for what is kept at a place of
/// its own.
class Stretch {
public:
    Stretch(RomImage& image, PcOffset start, PcOffset end) : image_(image), next_(start), end_(end) {}

    /// Places values like `Place`, and returns the pointer to them.
    template <typename... T>
    std::uint16_t Add(const T&... values) {
        static_assert((!std::is_same_v<T, int> && ...), "Say how wide the value is.");
        return AddBytes(Encode(values...));
    }

    /// Places values at that offset, which `Add` then steps over, and returns the pointer to them.
    template <typename... T>
    std::uint16_t Keep(PcOffset offset, const T&... values) {
        static_assert((!std::is_same_v<T, int> && ...), "Say how wide the value is.");
        return KeepBytes(offset, Encode(values...));
    }

private:
    std::uint16_t AddBytes(ByteSpan bytes);
    std::uint16_t KeepBytes(PcOffset offset, ByteSpan bytes);

    RomImage& image_;
    PcOffset next_;
    PcOffset end_;
    std::vector<Slot> kept_;
};

}  // namespace telvo::sample
