/*
 * Picks the eight captions for a byte of bits from tables indexed by area, and turns them round,
 * since the tables begin with the lowest bit and the result with the highest. The one kind of byte
 * that means the same everywhere is answered before the area is looked at.
 */
#include "game/bit_captions.h"

#include <array>

#include "room/room_header.h"

namespace telvo {
namespace {

/// From bit $01 upward, since the game uses the low bits first.
using Captions = std::array<const char*, 8>;
using CaptionsByArea = std::array<Captions, kAreaNames.size()>;

// Entries that a row leaves out are null. "Spore Spawn" is bit $02 of area 1, and comes out as
// item 6 of the list, next to the last.
constexpr CaptionsByArea kBosses = {{
    {"", "Bomb Torizo"},
    {"Kraid", "Spore Spawn"},
    {"Ridley", "Crocomire", "Golden Torizo"},
    {"Phantoon"},
    {"Draygon", "Botwoon"},
    {"Mother Brain"},
    {"Ridley"},
    {},
}};

constexpr CaptionsByArea kAnimateTiles = {{
    {"Spikes (hor)", "Spikes (ver)", "Ocean", "Lava"},
    {"Spikes (hor)", "Spikes (ver)", "Mouth"},
    {"Spikes (hor)", "Spikes (ver)"},
    {"Spikes (hor)", "Spikes (ver)", "Conveyer-right", "Conveyer-left", "Monitor"},
    {"Spikes (hor)", "Spikes (ver)", "Quicksand-ceiling", "Quicksand-falling"},
    {"Spikes (hor)", "Spikes (ver)"},
    {"Spikes (hor)", "Spikes (ver)"},
    {"Spikes (hor)", "Spikes (ver)"},
}};

constexpr CaptionsByArea kPaletteFX = {{
    {"Stay-grey", "Pulse-red", "Flash-yellow", "Glow-red/blue", "Flash-yellow1", "Flash-yellow2", "?",
     "Flash-orange"},
    {"Glow-blue", "Glow-pink/purple", "Glow-red/orange", "Spore Spawn"},
    {"HEAT BIT", "Glow1", "Glow2", "Glow3", "Glow4"},
    {"Glow-green"},
    {"Quicksand illusion 1", "Quicksand illusion 1", "Waterfall illusion 2"},
    {"HEAT BIT", "Slow pulse-red/blue light", "Fast pulse-red/blue light", "Glow-shutter red", "BG glow-red",
     "FG pulse-red", "Lights pulse-red"},
    {},
    {},
}};

constexpr Captions kCBits = {"Flow-left", "bg warp-cascade heat", "bg warp-line shift", "??", "?",
                             "?",         "Tide-large",           "Tide-small"};

QStringList FromTopBit(const Captions& captions, const char* unlisted = "") {
    QStringList list;
    // Putting each caption in front of the earlier ones reverses the order, and a null one still
    // takes its place, so the list has eight items whatever the row holds.
    for (const char* caption : captions) list.prepend(caption ? caption : unlisted);
    return list;
}

}  // namespace

QStringList LabelBitChecks(int area, BitKind kind) {
    if (kind == BitKind::CBits) return FromTopBit(kCBits);
    // An area past the end of the tables gets eight empty captions.
    if (area >= std::ssize(kAreaNames)) return FromTopBit({});
    // Unlisted bits show a question mark here but stay blank for the other kinds, so the two empty
    // rows of this table give eight question marks.
    if (kind == BitKind::PaletteFX) return FromTopBit(kPaletteFX[area], "?");
    return FromTopBit(kind == BitKind::Bosses ? kBosses[area] : kAnimateTiles[area]);
}

}  // namespace telvo
