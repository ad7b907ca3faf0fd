#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "rom/codec/commands.h"

namespace telvo::codec {

/// Takes data byte by byte and finds the longest matches at any distance, in linear time overall.
///
/// It is a suffix automaton: following the bytes of any stretch of the data from the root leads to a
/// state, which all the stretches that end at the same places share.
class FarMatchFinder {
public:
    explicit FarMatchFinder(int expected_size);

    /// Takes the next byte and returns the matches that end with it.
    Matches Add(std::uint8_t byte);

private:
    static constexpr int kRoot = 0;
    static constexpr int kNone = -1;

    struct State {
        int Longest = 0;     ///< The length of its longest stretch.
        int FirstEnd = 0;    ///< Where its stretches end for the first time.
        int Suffix = kNone;  ///< The state of its longest suffix that ends in more places.
        int FirstEdge = 0;   ///< Its edges lie side by side, with room up to the next power of two.
        int EdgeCount = 0;
    };

    /// A match in progress.
    struct Cursor {
        int At = kRoot;
        int Length = 0;
    };

    Match Follow(Cursor& cursor, std::uint8_t byte);
    void Extend(std::uint8_t byte);
    int Split(int from, std::uint8_t byte);

    int FindEdge(int state, std::uint8_t byte) const;
    void AddEdge(int state, std::uint8_t byte, int target);
    void MoveEdges(State& state, int room);

    std::vector<State> states_;
    Bytes edge_bytes_;
    std::vector<int> edge_targets_;
    int edges_used_ = 0;
    int size_ = 0;
    int whole_ = kRoot;  ///< The state of all the data so far.
    Cursor plain_;
    Cursor inverted_;
};

}  // namespace telvo::codec
