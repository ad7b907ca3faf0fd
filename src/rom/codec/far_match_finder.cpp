#include "rom/codec/far_match_finder.h"

#include <bit>
#include <cstring>

namespace telvo::codec {

FarMatchFinder::FarMatchFinder(int expected_size) {
    states_.reserve(2 * expected_size + 1);
    states_.emplace_back();
}

Matches FarMatchFinder::Add(std::uint8_t byte) {
    // The automaton does not hold the byte yet, so nothing can match itself.
    const Matches matches{Follow(plain_, byte), Follow(inverted_, ~byte)};
    Extend(byte);
    return matches;
}

/// Lengthens a match by a byte, giving up as little of its front as it must.
Match FarMatchFinder::Follow(Cursor& cursor, std::uint8_t byte) {
    // A split may have moved the match to a new state.
    const int suffix = states_[cursor.At].Suffix;
    if (suffix != kNone && cursor.Length <= states_[suffix].Longest) cursor.At = suffix;

    int edge;
    while ((edge = FindEdge(cursor.At, byte)) == kNone) {
        if (cursor.At == kRoot) return {};
        cursor.At = states_[cursor.At].Suffix;
        cursor.Length = states_[cursor.At].Longest;
    }
    cursor = {edge_targets_[edge], cursor.Length + 1};
    return {cursor.Length, size_ + 1 - states_[cursor.At].FirstEnd};
}

void FarMatchFinder::Extend(std::uint8_t byte) {
    ++size_;
    int state = whole_;
    whole_ = int(states_.size());
    states_.push_back({.Longest = size_, .FirstEnd = size_});
    for (; state != kNone && FindEdge(state, byte) == kNone; state = states_[state].Suffix) {
        AddEdge(state, byte, whole_);
    }
    const int suffix = state == kNone ? kRoot : Split(state, byte);
    states_[whole_].Suffix = suffix;
}

/// The state whose longest stretch is that of `from` and `byte`. If the edge leads to one that has
/// longer stretches too, the shorter ones get a state of their own, since only they end here.
int FarMatchFinder::Split(int from, std::uint8_t byte) {
    const int target = edge_targets_[FindEdge(from, byte)];
    const int length = states_[from].Longest + 1;
    if (states_[target].Longest == length) return target;

    const int shorter = int(states_.size());
    State copy = states_[target];
    copy.Longest = length;
    MoveEdges(copy, int(std::bit_ceil(unsigned(copy.EdgeCount))));
    states_.push_back(copy);
    states_[target].Suffix = shorter;
    for (int state = from; state != kNone; state = states_[state].Suffix) {
        int& leads_to = edge_targets_[FindEdge(state, byte)];
        if (leads_to != target) break;
        leads_to = shorter;
    }
    return shorter;
}

int FarMatchFinder::FindEdge(int state, std::uint8_t byte) const {
    const State& from = states_[state];
    if (from.EdgeCount == 0) return kNone;
    const std::uint8_t* const bytes = edge_bytes_.data();
    if (bytes[from.FirstEdge] == byte) return from.FirstEdge;
    const void* const found = std::memchr(bytes + from.FirstEdge, byte, from.EdgeCount);
    return found ? int(static_cast<const std::uint8_t*>(found) - bytes) : kNone;
}

void FarMatchFinder::AddEdge(int state, std::uint8_t byte, int target) {
    State& from = states_[state];
    const bool is_full = (from.EdgeCount & (from.EdgeCount - 1)) == 0;
    if (is_full) MoveEdges(from, from.EdgeCount == 0 ? 1 : 2 * from.EdgeCount);
    const int edge = from.FirstEdge + from.EdgeCount++;
    edge_bytes_[edge] = byte;
    edge_targets_[edge] = target;
}

/// Gives a state a copy of its edges in a fresh place with room for `room`.
void FarMatchFinder::MoveEdges(State& state, int room) {
    const int first = edges_used_;
    edges_used_ += room;
    if (edges_used_ > std::ssize(edge_bytes_)) {
        edge_bytes_.resize(2 * edges_used_);
        edge_targets_.resize(2 * edges_used_);
    }
    for (int i = 0; i < state.EdgeCount; ++i) {
        edge_bytes_[first + i] = edge_bytes_[state.FirstEdge + i];
        edge_targets_[first + i] = edge_targets_[state.FirstEdge + i];
    }
    state.FirstEdge = first;
}

}  // namespace telvo::codec
