#pragma once

namespace telvo {

/// A value of one of a state's two music bytes.
struct MusicName {
    int Value;
    const char* Name;
};

/// What plays on entering the room.
inline constexpr MusicName kMusicControls[] = {
    {0x00, "No Change"},           {0x01, "Samus appear"},       {0x02, "Aquire item"}, {0x03, "Elevator"},
    {0x04, "Hall before statues"}, {0x05, "No change/Song One"}, {0x06, "Song Two"},    {0x07, "Mute"},
};

/// The sets of songs. A value is the offset of the set's three-byte pointer in the game's table.
inline constexpr MusicName kMusicTracks[] = {
    {0x00, "None"},
    {0x03, "Title Screen"},
    {0x06, "Empty Crateria"},
    {0x09, "Space Pirate"},
    {0x0C, "Samus Theme"},
    {0x0F, "Green Brinstar"},
    {0x12, "Red Brinstar"},
    {0x15, "Upper Norfair"},
    {0x18, "Lower Norfair"},
    {0x1B, "Maridia"},
    {0x1E, "Tourian"},
    {0x21, "Mother Brain"},
    {0x24, "Boss Fight 1(04,05,06,80)"},
    {0x27, "Boss Fight 2(04,05,06)"},
    {0x2A, "Miniboss Fight"},
    {0x2D, "Ceres"},
    {0x30, "Wrecked Ship"},
    {0x33, "Zebes Boom"},
    {0x36, "Intro"},
    {0x39, "Death"},
    {0x3C, "Credits"},
    {0x3F, "The last metroid is in captivity"},
    {0x42, "The galaxy is at peace"},
    {0x45, "Large Metroid"},
    {0x48, "Samus Theme"},
};

}  // namespace telvo
