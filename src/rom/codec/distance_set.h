#pragma once

#include <bit>
#include <cstdint>

namespace telvo::codec {

/// A set of distances from 0 to 255, one bit each.
class DistanceSet {
public:
    bool IsEmpty() const { return (words_[0] | words_[1] | words_[2] | words_[3]) == 0; }

    /// The set must not be empty.
    int Nearest() const {
        int word = 0;
        while (words_[word] == 0) ++word;
        return word * kWordBits + std::countr_zero(words_[word]);
    }

    void AddZero() { words_[0] |= 1; }

    /// The same places seen from `steps` further on. Those then out of reach are lost.
    DistanceSet After(int steps) const {
        DistanceSet moved;
        const int words = steps / kWordBits;
        const int bits = steps % kWordBits;
        std::uint64_t carry = 0;
        for (int i = words; i < kWords; ++i) {
            moved.words_[i] = words_[i - words] << bits | carry;
            carry = bits == 0 ? 0 : words_[i - words] >> (kWordBits - bits);
        }
        return moved;
    }

    friend DistanceSet operator&(DistanceSet a, const DistanceSet& b) {
        for (int i = 0; i < kWords; ++i) a.words_[i] &= b.words_[i];
        return a;
    }

private:
    static constexpr int kWordBits = 64;
    static constexpr int kWords = 4;

    std::uint64_t words_[kWords] = {};
};

}  // namespace telvo::codec
