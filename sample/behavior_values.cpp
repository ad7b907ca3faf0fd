#include <cstdint>
#include <iterator>
#include <utility>

#include "free_space.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

constexpr std::pair<PcOffset, std::uint8_t> kBytes[] = {
    {0x16EBB, 0x07},  // The intro plays.
    {0x59F29, 0xCE},  // The demos play.
    {0x86A5B, 0x06},  // No pausing on Ceres.
    {0x247C7, 0xD0},  // Power bombs leave blue doors shut.
};

constexpr std::pair<PcOffset, std::uint16_t> kWords[] = {
    {0x0B2CE, 0x0100}, {0x0B2E0, 0x0000}, {0x0B2E9, 0x0000},   // What Samus starts with.
    {0x01E0E, 0x0100}, {0x01E21, 0x0300}, {0x1326ED, 0x0064},  // The escapes' timers, and Ridley on Ceres.
    {0x81EA1, 0x1C00}, {0x81EA3, 0x0800}, {0x81EA5, 0x0900},   // Gravity.
    {0x840F4, 0x0005}, {0x82C3D, 0x0005}, {0x82C66, 0x0005},   // Shots at once.
    {0x83F9B, 0x003C},                                         // The bombs' timer.
    {0x98641, 100},    {0x98657, 300},    {0x98675, 30},       // Missiles and bombs.
    {0x1025E7, 200},   {0x986C1, 4096},   {0x1024B0, 500},     // Power bombs and speed.
    {0x1024BB, 300},   {0x1024C3, 2000},  {0x1024CD, 200},     // Samus as the weapon.
    {0x986AB, 300},    {0x98685, 300},    {0x98689, 300},      // Special beam attacks.
};

/// The damage of a beam's shot, and where it lies uncharged and charged. In the order of the delays.
struct BeamDamage {
    std::uint16_t Damage;
    PcOffset Offsets[2];
};

constexpr BeamDamage kBeamDamages[] = {
    {20, {0x98431, 0x98539}},   // Normal, $93:8431 and $93:8539
    {50, {0x984B5, 0x985D3}},   // Wave
    {30, {0x9849F, 0x985A7}},   // Ice
    {60, {0x984E1, 0x985E9}},   // Wave and ice
    {40, {0x98447, 0x9854F}},   // Spazer
    {70, {0x984F7, 0x985FF}},   // Spazer and wave
    {60, {0x9845D, 0x98565}},   // Spazer and ice
    {100, {0x98473, 0x9857B}},  // Spazer, wave and ice
    {150, {0x984CB, 0x985BD}},  // Plasma
    {250, {0x9850D, 0x9862B}},  // Plasma and wave
    {200, {0x98523, 0x98615}},  // Plasma and ice
    {300, {0x98489, 0x98591}},  // Plasma, wave and ice
};

void AddBeams(RomImage& image) {
    // Each table of delays has 12 bytes and 4 unused; a charged shot's follows the uncharged one's.
    constexpr PcOffset kTappedDelays = 0x84254;   // $90:C254
    constexpr PcOffset kChargedDelays = 0x84264;  // $90:C264
    // A held button fires only uncharged shots again, so this table has no charged half. The sounds
    // of the shots follow it at once.
    constexpr PcOffset kHeldDelays = 0x84283;     // $90:C283
    constexpr PcOffset kSounds = 0x8428F;         // $90:C28F
    constexpr PcOffset kChargedSounds = 0x842A7;  // $90:C2A7
    for (int i = 0; i < std::ssize(kBeamDamages); ++i) {
        const BeamDamage& beam = kBeamDamages[i];
        Place(image, beam.Offsets[0], beam.Damage);
        Place(image, beam.Offsets[1], std::uint16_t(3 * beam.Damage));
        Place(image, kTappedDelays + i, std::uint8_t(15 - i % 4));
        Place(image, kChargedDelays + i, std::uint8_t(30 - i % 4));
        Place(image, kHeldDelays + i, std::uint8_t(25 - i % 3));
        // The ice beam's uncharged shot sounds 000C, as in the game.
        Place(image, kSounds + 2 * i, std::uint16_t(0x0A + i));
        Place(image, kChargedSounds + 2 * i, std::uint16_t(0x20 + i));
    }
}

}  // namespace

/// The single values of the game's code that can be edited, and its two small colour tables.
void AddBehaviorValues(RomImage& image) {
    constexpr PcOffset kPickUps = 0x370BC;         // $86:F0BC
    constexpr PcOffset kPowerBombFlash = 0x40D85;  // $88:8D85
    constexpr PcOffset kEyeBeam = 0x46A8B;         // $88:EA8B
    constexpr std::uint16_t kPickUpAmounts[] = {5, 20, 1, 2, 1};

    for (const auto& [offset, byte] : kBytes) Place(image, offset, byte);
    for (const auto& [offset, word] : kWords) Place(image, offset, word);
    AddBeams(image);
    for (int i = 0; i < 5; ++i) {
        Place(image, kPickUps + 15 * i, kPickUpAmounts[i]);
        Place(image, kPickUps + 15 * i + 7, std::uint8_t(i + 1));
    }
    for (int i = 0; i < 32; ++i) {
        Place(image, kPowerBombFlash + 3 * i, std::uint8_t(16 + i / 2), std::uint8_t(i),
              std::uint8_t(i * i / 32));
    }
    for (int i = 0; i < 16; ++i) {
        Place(image, kEyeBeam + 4 * i, std::uint8_t(0x3F - i), std::uint8_t(0x5F - i),
              std::uint8_t(0x80 + i / 2), std::uint8_t(0));
    }
}

}  // namespace telvo::sample
