#pragma once

#include <cstdint>

namespace telvo::sample {

/// Numbers that look random, and are the same with every compiler and library.
class Random {
public:
    explicit constexpr Random(std::uint32_t seed) : state_(seed) {}

    constexpr int Below(int limit) {
        std::uint32_t bits = state_ += 0x9E3779B9;
        bits = (bits ^ bits >> 16) * 0x85EBCA6B;
        bits = (bits ^ bits >> 13) * 0xC2B2AE35;
        return int((bits ^ bits >> 16) % std::uint32_t(limit));
    }

    /// Both ends are included.
    constexpr int Between(int least, int most) { return least + Below(most - least + 1); }
    constexpr bool OneIn(int chances) { return Below(chances) == 0; }

private:
    std::uint32_t state_;
};

/// A number below `limit` that depends on a position alone.
constexpr int Speckle(int x, int y, int limit) {
    return Random(std::uint32_t(x) * 7919 + std::uint32_t(y) * 104729).Below(limit);
}

}  // namespace telvo::sample
