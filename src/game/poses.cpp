/*
 * Computes where pose records and key transitions lie, and counts the transitions of a list. The
 * word at a pose's TransitionPointerOffset is the list that TransitionOffset and CountTransitions
 * take.
 */
#include "game/poses.h"

namespace telvo {
namespace {

constexpr PcOffset kPoseRecords = 0x8B629;             // $91:B629
constexpr PcOffset kPoseTransitionPointers = 0x89EE2;  // $91:9EE2
// A list's address can be added as it is: $9EE2 gives 0x89EE2.
constexpr PcOffset kTransitionBase = 0x80000;          // Where $91:0000 would lie.

constexpr std::uint16_t kEndOfTransitions = 0xFFFF;
constexpr int kMostTransitions = 43;

}  // namespace

PcOffset PoseRecordOffset(int pose) {
    return kPoseRecords + pose * kStoredSize<PoseRecord>;
}

PcOffset TransitionPointerOffset(int pose) {
    return kPoseTransitionPointers + pose * 2;
}

PcOffset TransitionOffset(std::uint16_t list, int entry) {
    return kTransitionBase + list + entry * kStoredSize<PoseTransition>;
}

int CountTransitions(const RomImage& image, std::uint16_t list) {
    int count = 0;
    // The end marker replaces an entry's first word.
    while (count < kMostTransitions && image.Word(TransitionOffset(list, count)) != kEndOfTransitions)
        ++count;
    return count;
}

}  // namespace telvo
