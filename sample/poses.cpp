#include <array>
#include <cstdint>

#include "free_space.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

constexpr int kPoseCount = 253;
constexpr PcOffset kTransitionPointers = 0x89EE2;  // $91:9EE2
constexpr PcOffset kRecords = 0x8B629;             // $91:B629

/// New keys, held keys and the new pose.
using Transition = std::array<std::uint16_t, 3>;
constexpr std::uint16_t kEnd = 0xFFFF;

/// For a pose that faces right or left. The one that faces left always follows the other.
std::uint16_t AddTransitions(Stretch& lists, bool left) {
    constexpr std::uint16_t kUp = 0x0800, kDown = 0x0400, kLeft = 0x0200, kRight = 0x0100, kJump = 0x0080;
    const auto pose = [left](int facing_right) { return std::uint16_t(facing_right + left); };
    const std::uint16_t forward = left ? kLeft : kRight;
    const std::uint16_t back = left ? kRight : kLeft;
    return lists.Add(Transition{kJump, kUp, pose(0x55)}, Transition{kJump, 0, pose(0x4B)},
                     Transition{kDown, 0, pose(0x35)}, Transition{0, kUp, pose(0x03)},
                     Transition{0, forward, pose(0x09)}, Transition{0, back, pose(0x25)}, kEnd);
}

}  // namespace

/// Every pose has a record. Those that stand or run share a list for each direction; the rest an empty one.
void AddPoses(RomImage& image) {
    constexpr int kFirstRunning = 0x09;
    constexpr int kFirstJumping = 0x13;
    Stretch lists(image, kTransitionPointers + 2 * kPoseCount, kRecords);
    const std::uint16_t empty = lists.Add(kEnd);
    const std::uint16_t on_ground[] = {AddTransitions(lists, false), AddTransitions(lists, true)};

    for (int pose = 0; pose < kPoseCount; ++pose) {
        const bool left = pose % 2 == 0;
        const std::uint8_t facing = pose == 0 ? 0 : left ? 4 : 8;
        const std::uint8_t movement = pose < kFirstRunning ? 0 : pose < kFirstJumping ? 1 : 2;
        const std::uint8_t firing = left ? 7 : 2;
        PlaceBytes(image, kRecords + 8 * pose, Bytes{facing, movement, 0xFF, firing, 6, 0, 0x15, 0});
        Place(image, kTransitionPointers + 2 * pose,
              pose > 0 && pose < kFirstJumping ? on_ground[left] : empty);
    }
}

}  // namespace telvo::sample
