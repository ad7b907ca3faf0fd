#include "room/room_saver.h"

#include <algorithm>
#include <limits>

#include "base/error.h"
#include "rom/bank_check.h"
#include "room/offset_list.h"

namespace telvo {
namespace {

void CheckLoaded(const Room& room, SaveScope scope) {
    const LoadStage needed = scope == SaveScope::PointersOnly ? LoadStage::Records : LoadStage::Whole;
    if (room.Loaded < needed) throw Error("This room did not load completely, so it cannot be saved.");
}

bool MayOverrun(const SaveResult& result, Prompter& prompter) {
    return prompter.AskBeforeOverwriting(
        QString("Room Space = %1 bytes\nUsed Space = %2 bytes\n\n"
                "Room is too large.  Data from other rooms could be overwritten!\n"
                "Save anyway? (Hint: No)")
            .arg(*result.Space)
            .arg(result.UsedSpace),
        "Watch out!");
}

/// The compressed level data, unless the user would not let it overrun its space.
std::optional<Bytes> CompressLevelData(const Room& room, const SaveOptions& options, Prompter& prompter,
                                       SaveResult& result) {
    result.Level = EncodeLevelData(room.Level);
    Bytes stream = RecompressBytes(result.Level);
    result.UsedSpace = int(stream.size());
    const PcOffset level = SnesToPc(room.CurrentState.LevelDataPointer);
    result.Space = SpaceAt(level, options.LevelEntries);
    const PcOffset end = result.Space ? level + *result.Space : std::numeric_limits<PcOffset>::max();
    if (const auto next = options.KnownBlocks.FirstBlockWithin(level, end))
        result.Space = next->Start - level;
    result.LevelDataDeclined =
        result.Space && result.UsedSpace > *result.Space && !MayOverrun(result, prompter);
    if (result.LevelDataDeclined) return std::nullopt;
    return stream;
}

/// Level data that stays as it was needs the size that it had, and its place.
void SaveHeader(RomImage& image, const Room& room, bool keep_size) {
    const auto stored = image.Read<RoomHeaderRecord>(room.Id);
    RoomHeaderRecord header = room.Header;
    header.Width = keep_size ? stored.Width : room.ScreensWide;
    header.Height = keep_size ? stored.Height : room.ScreensHigh;
    image.Write(room.Id, header);
}

void SaveState(RomImage& image, const Room& room, const StateListEntry& entry, bool keep_level_pointer) {
    StateRecord state = room.CurrentState;
    if (keep_level_pointer) {
        state.LevelDataPointer = image.Read<StateRecord>(entry.RecordOffset).LevelDataPointer;
    }
    WriteStateCondition(image, entry, room.Condition);
    image.Write(entry.RecordOffset, state);
}

std::optional<PcOffset> FX1EntryOffset(const Room& room) {
    if (!room.CurrentFX1 || !PointsIntoRom(room.CurrentState.FX1Pointer)) return std::nullopt;
    return SnesToPc(kFX1Bank, room.CurrentState.FX1Pointer) + room.FX1DoorOffset;
}

/// The room holds only one entry of its FX1 list, so those for the other doors are copied as stored.
void MoveFX1List(RomImage& image, Room& room) {
    constexpr int kSize = kStoredSize<FX1Entry>;
    const PcOffset from = room.FX1ListOffset;
    const PcOffset to = SnesToPc(kFX1Bank, room.CurrentState.FX1Pointer);
    if (from == to) return;

    // Like the game, the list is read within its bank.
    const PcOffset bank_end = BankEnd(from);
    int length = 0;
    std::uint16_t door = image.Word(from);
    while (door != FX1Entry::kNoEffects && PointsIntoRom(door) && from + length + kSize + 2 <= bank_end) {
        length += kSize;
        door = image.Word(from + length);
    }
    if (door == FX1Entry::kAnyDoor) {
        length += kSize;
    } else {
        // What ends in any other way is no list, but other data.
        length = door == FX1Entry::kNoEffects ? length + int(sizeof(door)) : 0;
    }
    CheckFitsBank(image, to, std::max(length, room.FX1DoorOffset + kSize), "FX1 data");
    image.Write(to, image.ReadArray<std::uint8_t>(from, length));
    if (length < room.FX1DoorOffset + kSize && room.LoadedFX1.DoorSelect != FX1Entry::kNoEffects) {
        image.Write(to + room.FX1DoorOffset, room.LoadedFX1);
    }
    room.FX1ListOffset = to;
}

/// What is copied as it is stored goes first, so that every other write of the save lands over it.
void SaveStoredParts(RomImage& image, Room& room, const StateRecord& stored) {
    FollowDoorTable(image, room.DoorTableOffset, room.RoomDoors);
    SaveStoredDoors(image, room.RoomDoors);

    const StateRecord& state = room.CurrentState;
    if (room.FX1ListOffset != 0 && FX1EntryOffset(room)) MoveFX1List(image, room);
    if (state.ScrollPointer != stored.ScrollPointer && PointsIntoRom(state.ScrollPointer)) {
        CheckFitsBank(image, SnesToPc(kRoomBank, state.ScrollPointer), int(room.ScrollValues.size()),
                      "scroll data");
    }
}

/// After the header and the state, in the game's order: FX1, scrolls, level data, enemies, PLMs, doors.
/// Parts that may share bytes with others are written only where they differ from their stored form (for
/// the lists, from `before`: the image with the stored parts in place), so that an unedited one undoes no
/// edit of another.
void SaveContents(RomImage& image, const RomImage& before, Room& room,
                  const std::optional<Bytes>& level_stream, Prompter& prompter) {
    const std::optional<PcOffset> fx1 = FX1EntryOffset(room);
    if (fx1) WriteChangedBytes(image, *fx1, Encode(*room.CurrentFX1), Encode(room.LoadedFX1));
    const bool has_scroll_data = PointsIntoRom(room.CurrentState.ScrollPointer);
    const PcOffset scroll_data = SnesToPc(kRoomBank, room.CurrentState.ScrollPointer);
    if (has_scroll_data) {
        const Bytes values = Encode(room.ScrollValues);
        WriteChangedBytes(image, scroll_data, values, before.Span(scroll_data, int(values.size())));
    }
    if (level_stream) image.WriteBytes(SnesToPc(room.CurrentState.LevelDataPointer), *level_stream);
    SaveRoomEnemies(image, before, room);
    SaveRoomPLMs(image, before, room);

    SaveDoorEdits(image, room.RoomDoors);
    const PcOffset door_table = SnesToPc(kRoomBank, image.Read<RoomHeaderRecord>(room.Id).DoorOut);
    if (door_table != room.DoorTableOffset) OfferToMoveDoorTable(image, room.RoomDoors, door_table, prompter);

    // Where these share bytes, each must take on the other's edits, or the next save would undo them.
    if (fx1) room.CurrentFX1 = room.LoadedFX1 = image.Read<FX1Entry>(*fx1);
    if (has_scroll_data) {
        room.ScrollValues = image.ReadArray<ScrollValue>(scroll_data, int(room.ScrollValues.size()));
    }
    room.LoadedScrollValues = room.ScrollValues;
    RereadPopulations(image, room);
    for (RoomDoor& door : room.RoomDoors) door.Record = door.Stored = image.Read<DoorRecord>(door.Offset);
}

std::vector<StateListEntry> StoredStates(const RomImage& image, const Room& room) {
    std::vector<StateListEntry> entries;
    ReadStateList(image, room.Id, entries);
    return entries;
}

}  // namespace

SaveResult SaveRoomState(RomImage& image, Room& room, const SaveOptions& options, Prompter& prompter) {
    CheckLoaded(room, options.Scope);
    // The image need not be the one that the room came from, so the state is looked up anew.
    const std::vector<StateListEntry> states = StoredStates(image, room);
    const int state = FindState(states, room.Choice);
    const bool everything = options.Scope == SaveScope::Everything;

    SaveResult result;
    std::optional<Bytes> level_stream;
    std::optional<RomImage> before;
    if (everything) {
        // A move that cannot be made stops the save before the user is asked anything.
        SaveStoredParts(image, room, image.Read<StateRecord>(states[state].RecordOffset));
        before = image;
        level_stream = CompressLevelData(room, options, prompter, result);
    }
    if (options.WriteHeader) SaveHeader(image, room, result.LevelDataDeclined);
    SaveState(image, room, states[state], result.LevelDataDeclined);
    if (everything) SaveContents(image, *before, room, level_stream, prompter);

    room.States = StoredStates(image, room);
    if (room.States.size() != states.size()) {
        image.Fail("The room's data would overwrite its list of states.");
    }
    room.Choice = room.States[state].Choice;
    room.CurrentStateOffset = states[state].RecordOffset;
    return result;
}

}  // namespace telvo
