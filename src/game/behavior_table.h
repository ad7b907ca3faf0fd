#pragma once

#include <cstdint>
#include <optional>

#include "rom/address.h"

// Single values of the game, most of them operands in its code, and what the user knows them as.

namespace telvo {

/// A byte or a word at a fixed place.
struct GameValue {
    PcOffset Offset;
    int Size;
};

constexpr GameValue ByteAt(PcOffset offset) {
    return {offset, 1};
}

constexpr GameValue WordAt(PcOffset offset) {
    return {offset, 2};
}

/// A value with a control of its own.
struct BehaviorValue {
    GameValue Value;
    const char* Control;
    const char* Caption;
    const char* ToolTip = "";
};

/// A byte that turns something on or off.
struct BehaviorSwitch : BehaviorValue {
    std::uint8_t On;
    std::uint8_t Off;
};

inline constexpr BehaviorSwitch kStartSwitches[] = {
    {{ByteAt(0x16EBB), "HideIntro1", "Hide Intro"}, 0x05, 0x07},    // $82:EEBB
    {{ByteAt(0x59F29), "PreventDemos1", "Hide Title Screen Demos",  // $8B:9F29
      "Demos of computer playing as Samus... Played if you don't press any buttons on the title screen."},
     0xA9,
     0xCE},
};

inline constexpr BehaviorValue kStartValues[] = {
    {WordAt(0x0B2CE), "StartEnergy1", "Energy", "Default is 0100"},               // $81:B2CE
    {WordAt(0x0B2E0), "StartSuperMissile1", "Super Missile", "Default is 0000"},  // $81:B2E0
    {WordAt(0x0B2E9), "StartPowerBomb1", "Power Bomb", "Default is 0000"},        // $81:B2E9
    {WordAt(0x01E0E), "CeresTimer1", "Ceres Timer", "Default is 0100"},           // $80:9E0E
    {WordAt(0x01E21), "ZebesTimer1", "Zebes Timer", "Default is 0300"},           // $80:9E21
    {WordAt(0x1326ED), "FakeRidley1", "Fake Ridley Hits", "Default is 0064"},     // $A6:A6ED
};

/// The area in which Start does not pause the game. $90:EA5B
inline constexpr BehaviorValue kDisabledStart = {ByteAt(0x86A5B), "DisabledStart1", "Disabled Start Button"};
inline constexpr const char* kDisabledStartAreas[] = {
    "Crateria", "Brinstar", "Norfair", "Wrecked Ship", "Maridia", "Tourian", "Ceres", "Debug", "None"};
inline constexpr int kNoDisabledStart = 8;

/// A branch: BRA opens the door, BNE does not. $84:C7C7
inline constexpr BehaviorSwitch kBlueDoorPowerBomb = {
    {ByteAt(0x247C7), "BlueDoorPowerBomb1", "Blue Door Power Bombing"}, 0x80, 0xD0};

inline constexpr BehaviorValue kGeneralValues[] = {
    {WordAt(0x81EA1), "GravityText1_0", "Gravity Air", "Default is 1C00"},    // $90:9EA1
    {WordAt(0x81EA3), "GravityText1_1", "Gravity Water", "Default is 0800"},  // $90:9EA3
    {WordAt(0x81EA5), "GravityText1_2", "Gravity Lava", "Default is 0900"},   // $90:9EA5
    {WordAt(0x83F9B), "BombTimer1", "Bomb Timer",                             // $90:BF9B
     "00 = 5 bombs / 09 = fastest with bounce / 3C = default"},
};

/// How many of a weapon's shots may be about at once.
inline constexpr BehaviorValue kShotLimits[] = {
    {WordAt(0x840F4), "BombCount1", "Max bombs", "Default is 0005"},        // $90:C0F4
    {WordAt(0x82C3D), "BeamCount1", "Max beams", "Default is 0005"},        // $90:AC3D
    {WordAt(0x82C66), "MissileCount1", "Max missiles", "Default is 0005"},  // $90:AC66
};
inline constexpr int kMostShots = 5;

/// The 15 bytes of code that hand out one kind of pick-up.
struct PickUpRecord {
    PcOffset Offset;
    const char* Caption;

    constexpr GameValue Amount() const { return WordAt(Offset); }
    constexpr GameValue Sound() const { return ByteAt(Offset + 7); }
};

inline constexpr PickUpRecord kPickUps[] = {
    {0x370BC, "Energy"},         // $86:F0BC
    {0x370CB, "Big Energy"},     // $86:F0CB
    {0x370DA, "Power Bomb"},     // $86:F0DA
    {0x370E9, "Missile"},        // $86:F0E9
    {0x370F8, "Super Missile"},  // $86:F0F8
};

/// A combination of beams, and where its damage lies.
struct Beam {
    const char* Name;
    PcOffset Damage;
    PcOffset ChargedDamage;
};

inline constexpr Beam kBeams[] = {
    {"Normal", 0x98431, 0x98539},           // $93:8431, 8539
    {"Wave", 0x984B5, 0x985D3},             // $93:84B5, 85D3
    {"Ice", 0x9849F, 0x985A7},              // $93:849F, 85A7
    {"Wave/Ice", 0x984E1, 0x985E9},         // $93:84E1, 85E9
    {"Spazer", 0x98447, 0x9854F},           // $93:8447, 854F
    {"Spazer/Wave", 0x984F7, 0x985FF},      // $93:84F7, 85FF
    {"Spazer/Ice", 0x9845D, 0x98565},       // $93:845D, 8565
    {"Spazer/Wave/Ice", 0x98473, 0x9857B},  // $93:8473, 857B
    {"Plasma", 0x984CB, 0x985BD},           // $93:84CB, 85BD
    {"Plasma/Wave", 0x9850D, 0x9862B},      // $93:850D, 862B
    {"Plasma/Ice", 0x98523, 0x98615},       // $93:8523, 8615
    {"Plasma/Wave/Ice", 0x98489, 0x98591},  // $93:8489, 8591
};

/// The values of one beam's shot.
struct ProjectileData {
    /// Between shots when the button is tapped, and when it is held. A held button charges the beam
    /// rather than firing it again, so a charged shot has no second delay.
    std::optional<GameValue> Delays[2];
    GameValue Damage;
};

constexpr ProjectileData ProjectileOf(int beam, bool charged) {
    // Each table has 12 bytes and 4 unused; the charged one follows the other.
    constexpr PcOffset kTappedDelays = 0x84254;   // $90:C254
    constexpr PcOffset kChargedDelays = 0x84264;  // $90:C264
    // Only 12 bytes: the sounds of the shots follow at once, from $90:C28F.
    constexpr PcOffset kHeldDelays = 0x84283;  // $90:C283
    if (charged) return {{ByteAt(kChargedDelays + beam), std::nullopt}, WordAt(kBeams[beam].ChargedDamage)};
    return {{ByteAt(kTappedDelays + beam), ByteAt(kHeldDelays + beam)}, WordAt(kBeams[beam].Damage)};
}

inline constexpr BehaviorValue kNonBeamDamages[] = {
    {WordAt(0x098641), "NonBeamText1_0", "Missiles"},             // $93:8641
    {WordAt(0x098657), "NonBeamText1_1", "Super Missiles"},       // $93:8657
    {WordAt(0x098675), "NonBeamText1_2", "Bombs"},                // $93:8675
    {WordAt(0x1025E7), "NonBeamText1_3", "Power Bombs"},          // $A0:A5E7
    {WordAt(0x0986C1), "NonBeamText1_4", "Speed Echoes"},         // $93:86C1
    {WordAt(0x1024B0), "NonBeamText1_5", "Speed Booster"},        // $A0:A4B0
    {WordAt(0x1024BB), "NonBeamText1_6", "Shinespark"},           // $A0:A4BB
    {WordAt(0x1024C3), "NonBeamText1_7", "Screw Attack"},         // $A0:A4C3
    {WordAt(0x1024CD), "NonBeamText1_8", "Pseudo Screw Attack"},  // $A0:A4CD
    {WordAt(0x0986AB), "NonBeamText1_9", "Spazer SBA"},           // $93:86AB
    {WordAt(0x098685), "NonBeamText1_10", "Plasma SBA"},          // $93:8685
    {WordAt(0x098689), "NonBeamText1_11", "Wave SBA"},            // $93:8689
};

/// A table of colours with a byte each for red, green and blue.
struct BlendTable {
    PcOffset Offset;
    int Count;
    int RecordSize;
    /// Added to each intensity. The fixed-colour register is told by these which part a byte is for.
    std::uint8_t Flags[3];

    constexpr GameValue Part(int color, int part) const { return ByteAt(Offset + color * RecordSize + part); }
};

inline constexpr BlendTable kPowerBombFlashColors = {0x40D85, 32, 3, {}};           // $88:8D85
inline constexpr BlendTable kEyeBeamColors = {0x46A8B, 16, 4, {0x20, 0x40, 0x80}};  // $88:EA8B

}  // namespace telvo
