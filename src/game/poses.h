#pragma once

#include <array>
#include <cstdint>
#include <tuple>

#include <QStringList>

#include "rom/rom_image.h"

// Samus's poses, and the keys that turn one into another.

namespace telvo {

/// The properties of a pose, a byte each.
using PoseRecord = std::array<std::uint8_t, 8>;

/// What each byte of a `PoseRecord` is for. The last has no more meaning than byte 5.
enum PoseProperty {
    kPoseFacing,
    kPoseMovement,
    kPoseDefault,
    kPoseFiringDirection,
    kPoseVerticalOffset,
    kPoseFirstUnused,
    kPoseVerticalRadius,
    kPoseSecondUnused,
};

/// When `NewKeys` are pressed while `HeldKeys` are held, the pose becomes `NewPose`.
struct PoseTransition {
    std::uint16_t NewKeys = 0;
    std::uint16_t HeldKeys = 0;
    std::uint16_t NewPose = 0;

    static constexpr auto Fields(auto& self) { return std::tie(self.NewKeys, self.HeldKeys, self.NewPose); }
};

/// A bit of the two key words.
struct ControllerKey {
    int Mask;
    const char* Name;
};

inline constexpr ControllerKey kControllerKeys[] = {
    {0x8000, "Run"},  {0x4000, "Cancel"}, {0x2000, "Select"},        {0x1000, "Start"},
    {0x0800, "Up"},   {0x0400, "Down"},   {0x0200, "Left"},          {0x0100, "Right"},
    {0x0080, "Jump"}, {0x0040, "Shoot"},  {0x0020, "Diagonal Down"}, {0x0010, "Diagonal Up"},
};

PcOffset PoseRecordOffset(int pose);
/// Where the pointer to a pose's list of transitions lies.
PcOffset TransitionPointerOffset(int pose);
PcOffset TransitionOffset(std::uint16_t list, int entry);

/// How many entries a list has before its end marker; 43 when it has none by then.
int CountTransitions(const RomImage& image, std::uint16_t list);

/// Item i names pose i, or movement type i.
QStringList PoseNames();
QStringList MovementNames();

}  // namespace telvo
