/*
 * Copies a room's pointers into one set for editing, judges an edited set, and puts it into a copy
 * of the room. Repointed does not repeat the checks of ObjectionToPointers, so that has to come
 * first. The image is only read here; new pointers reach it with a save.
 */
#include "room/state_pointers.h"

#include <utility>

namespace telvo {
namespace {

// Both StatePointers and Repointed loop over these pairs, so a pair added here is carried in both
// directions.
constexpr std::pair<std::uint16_t StatePointerSet::*, std::uint16_t StateRecord::*> kStateWords[] = {
    {&StatePointerSet::FX1, &StateRecord::FX1Pointer},
    {&StatePointerSet::EnemyPop, &StateRecord::EnemyPopulationPointer},
    {&StatePointerSet::EnemySet, &StateRecord::EnemySetPointer},
    {&StatePointerSet::Scroll, &StateRecord::ScrollPointer},
    {&StatePointerSet::RoomVar, &StateRecord::RoomVarPointer},
    {&StatePointerSet::FX2, &StateRecord::FX2Pointer},
    {&StatePointerSet::PLM, &StateRecord::PLMPointer},
    {&StatePointerSet::BGData, &StateRecord::BGDataPointer},
    {&StatePointerSet::Layer1_2, &StateRecord::Layer1_2Pointer},
};

Prompt Whoops(const QString& text, const QString& title = "Whoops!") {
    return {text, title, Icon::Information};
}

}  // namespace

StatePointerSet StatePointers(const Room& room) {
    // These two are not in the table: the level pointer is wider than a word, and DoorOut belongs
    // to the header.
    StatePointerSet pointers{.LevelData = room.CurrentState.LevelDataPointer, .DoorOut = room.Header.DoorOut};
    for (const auto& [pointer, stored] : kStateWords) pointers.*pointer = room.CurrentState.*stored;
    return pointers;
}

std::optional<Prompt> ObjectionToPointers(const StatePointerSet& pointers, const Room& room,
                                          const RomImage& image) {
    if (pointers.DoorOut == 0) {
        return Prompt{
            "What the fuck are you doing?  Making a room with no doors?!  Are you on crack?!!  "
            "Fix the pointer, you n00b!"};
    }
    if (pointers.EnemyPop == 0) return Whoops("Must have an Enemy Population pointer.", "Whoops.");
    if (pointers.EnemySet == 0) return Whoops("Must have an Enemy Set pointer.", "Whoops.");

    const std::pair<QString, std::uint16_t> checked[] = {{"FX1", pointers.FX1},
                                                         {"Enemy Population", pointers.EnemyPop},
                                                         {"Enemy Set", pointers.EnemySet},
                                                         {"PLM", pointers.PLM},
                                                         {"DoorOut", pointers.DoorOut}};
    for (const auto& [name, pointer] : checked) {
        // Zero was already refused above for DoorOut and the two enemy pointers, so here it lets
        // only FX1 and PLM go without data.
        if (pointer == 0 || PointsIntoRom(pointer)) continue;
        return Whoops("Your pointer for " + name +
                      " must be $0000, or between $8000-$FFFF.\n\nSo should most other pointers.");
    }
    // The sum does not wrap at 16 bits: with an offset of 0x20, 0xFFDF gives 0xFFFF and passes,
    // while 0xFFE0 gives 0x10000 and is refused.
    if (pointers.FX1 + room.FX1DoorOffset > 0xFFFF) {
        return Whoops("With that FX1 pointer, the entry for the door you entered would lie past $FFFF.");
    }
    if (!PointsIntoRom(pointers.LevelData.Address) || !image.Contains(SnesToPc(pointers.LevelData))) {
        return Whoops("Your pointer for Level Data must be six digits that point into the ROM.");
    }
    return std::nullopt;
}

Room Repointed(Room room, const StatePointerSet& pointers) {
    // Must come before the loop below, which overwrites the old ScrollPointer that decides the
    // value. A room of 3 x 2 screens gets 6 values, so a save has something to write at the new
    // place.
    if (!room.HasScrollData() && PointsIntoRom(pointers.Scroll)) {
        const ScrollValue meant =
            room.CurrentState.ScrollPointer == 0 ? ScrollValue::Blue : ScrollValue::Green;
        room.ScrollValues.assign(room.ScreensWide * room.ScreensHigh, meant);
    }
    room.CurrentState.LevelDataPointer = pointers.LevelData;
    // FX1ListOffset and DoorTableOffset keep the old places, which a save compares with the new
    // pointers to see what has to move.
    for (const auto& [pointer, stored] : kStateWords) room.CurrentState.*stored = pointers.*pointer;
    room.Header.DoorOut = pointers.DoorOut;
    return room;
}

}  // namespace telvo
