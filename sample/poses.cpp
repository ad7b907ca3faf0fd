#include <array>
#include <cstdint>
#include <utility>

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

/// The first pose of each run of poses that move alike, and how they move.
constexpr std::pair<int, std::uint8_t> kMovements[] = {
    {0x00, 0x00}, {0x09, 0x01}, {0x13, 0x02}, {0x19, 0x03}, {0x1D, 0x04}, {0x20, 0x03}, {0x25, 0x0E},
    {0x27, 0x05}, {0x29, 0x06}, {0x2F, 0x17}, {0x31, 0x08}, {0x33, 0x03}, {0x35, 0x0F}, {0x3F, 0x04},
    {0x42, 0x03}, {0x43, 0x0E}, {0x45, 0x00}, {0x49, 0x01}, {0x4B, 0x02}, {0x4F, 0x0A}, {0x51, 0x02},
    {0x53, 0x0A}, {0x55, 0x02}, {0x5B, 0x16}, {0x65, 0x02}, {0x67, 0x06}, {0x69, 0x02}, {0x6D, 0x06},
    {0x71, 0x0F}, {0x75, 0x01}, {0x79, 0x11}, {0x7D, 0x13}, {0x7F, 0x12}, {0x81, 0x03}, {0x83, 0x14},
    {0x85, 0x05}, {0x87, 0x18}, {0x89, 0x15}, {0x8B, 0x0E}, {0x8F, 0x17}, {0x93, 0x18}, {0x97, 0x0E},
    {0x9B, 0x00}, {0x9C, 0x0E}, {0x9E, 0x17}, {0xA0, 0x18}, {0xA2, 0x0E}, {0xA4, 0x00}, {0xAC, 0x02},
    {0xB2, 0x16}, {0xB4, 0x05}, {0xB8, 0x16}, {0xBA, 0x1A}, {0xBF, 0x0E}, {0xC5, 0x04}, {0xC7, 0x1B},
    {0xCF, 0x15}, {0xD3, 0x1B}, {0xD5, 0x00}, {0xD7, 0x1B}, {0xD9, 0x05}, {0xDB, 0x0F}, {0xDF, 0x04},
    {0xE0, 0x00}, {0xE8, 0x1B}, {0xEC, 0x1A}, {0xF1, 0x0F},
};

std::uint8_t MovementOf(int pose) {
    std::uint8_t movement = 0;
    for (const auto& [first, type] : kMovements) {
        if (first <= pose) movement = type;
    }
    return movement;
}

}  // namespace

/// Every pose has a record. Those that stand or run share a list for each direction; the rest an empty one.
void AddPoses(RomImage& image) {
    constexpr int kFirstJumping = 0x13;
    Stretch lists(image, kTransitionPointers + 2 * kPoseCount, kRecords);
    const std::uint16_t empty = lists.Add(kEnd);
    const std::uint16_t on_ground[] = {AddTransitions(lists, false), AddTransitions(lists, true)};

    for (int pose = 0; pose < kPoseCount; ++pose) {
        const bool left = pose % 2 == 0;
        const std::uint8_t facing = pose == 0 ? 0 : left ? 4 : 8;
        const std::uint8_t firing = left ? 7 : 2;
        PlaceBytes(image, kRecords + 8 * pose, Bytes{facing, MovementOf(pose), 0xFF, firing, 6, 0, 0x15, 0});
        Place(image, kTransitionPointers + 2 * pose,
              pose > 0 && pose < kFirstJumping ? on_ground[left] : empty);
    }
}

}  // namespace telvo::sample
