/*
 * Loads one state of a room in two steps: first the header, state list and state record, then what
 * their pointers lead to. The steps fill one Room by reference and use values that earlier ones
 * put there, so their order matters. A step that cannot go on throws an Error, which LoadRoomState
 * turns into a message while the room keeps what was read before. Notices are made only for a room
 * that has passed the checks at the end.
 */
#include "room/room_loader.h"

#include <algorithm>

#include <QStringList>

#include "base/error.h"
#include "base/hex.h"
#include "room/room_var.h"

namespace telvo {
namespace {

constexpr PcOffset kAlternateEnemyBankMark = 0x100B5B;  // $A0:8B5B, a JSR with the RoomVar patch
constexpr PcOffset kAlternateEnemyBank = 0x107FC3;      // $A0:FFC3

// The list is read straight into the room, so the entries found stay there even if FindState or a
// later read throws. The header and the size go in only after those reads have succeeded.
void LoadRecords(const RomImage& image, Room& room) {
    const auto header = image.Read<RoomHeaderRecord>(room.Id);
    ReadStateList(image, room.Id, room.States);
    const StateListEntry& entry = room.States[FindState(room.States, room.Choice)];
    room.CurrentState = image.Read<StateRecord>(entry.RecordOffset);
    room.CurrentStateOffset = entry.RecordOffset;
    room.Condition = {entry.Choice.Code, entry.Argument};
    room.Header = header;
    room.ScreensWide = header.Width;
    room.ScreensHigh = header.Height;
}

// Takes one value per screen, so a room 3 screens wide and 2 high reads 6. LoadRecords must have
// set the size. A pointer that is no ROM address leaves both lists as they were.
void LoadScrollData(const RomImage& image, Room& room) {
    const std::uint16_t pointer = room.CurrentState.ScrollPointer;
    if (!PointsIntoRom(pointer)) return;
    room.ScrollValues =
        image.ReadArray<ScrollValue>(SnesToPc(kRoomBank, pointer), room.ScreensWide * room.ScreensHigh);
    room.LoadedScrollValues = room.ScrollValues;
}

/// The entry that the game would use for that door; the first when the list has no end.
int FindFX1Entry(const RomImage& image, PcOffset list, PcOffset entry_door) {
    if (entry_door == 0) return 0;
    constexpr int kSize = kStoredSize<FX1Entry>;
    // An entry has to fit whole before the end of the bank, or the search stops.
    for (PcOffset offset = list; offset + kSize <= BankEnd(list); offset += kSize) {
        const auto entry = image.Read<FX1Entry>(offset);
        // The entry that ends the list counts as a match, so a door without its own entry gets
        // that one. Only the 16-bit address is compared: a door at 0x018916 is $83:8916 and
        // matches a DoorSelect of $8916. The result is in bytes from the start of the list, not an
        // index: the third entry gives 2 * kSize.
        if (entry.EndsList() || entry.DoorSelect == PcToSnes(entry_door).Address) return offset - list;
    }
    return 0;
}

// Keeps the entry twice: CurrentFX1 takes the edits and LoadedFX1 stays as stored, so that a save
// can write just the bytes that differ. A save also adds FX1DoorOffset to the FX1 pointer to find
// the entry again.
void LoadFX1(const RomImage& image, PcOffset entry_door, Room& room) {
    if (!PointsIntoRom(room.CurrentState.FX1Pointer)) return;
    const PcOffset list = SnesToPc(kFX1Bank, room.CurrentState.FX1Pointer);
    room.FX1ListOffset = list;
    room.FX1DoorOffset = FindFX1Entry(image, list, entry_door);
    room.LoadedFX1 = image.Read<FX1Entry>(list + room.FX1DoorOffset);
    room.CurrentFX1 = room.LoadedFX1;
}

// The name switches are tested first and win over the patch. The last test reads CurrentRoomVar,
// so the RoomVar must be loaded before this is called.
std::uint8_t FindEnemyBank(const RomImage& image, const Room& room, NameSwitch name_switch) {
    if (name_switch == NameSwitch::D && room.Header.RoomIndex >= 0xA0) return 0xEF;
    if (name_switch == NameSwitch::S && room.Header.RoomIndex >= 0x80) return 0xA2;
    // 0x20 is the opcode of JSR. With another byte there the patch is absent, and the RoomVar has
    // no say in the bank.
    if (image.ByteOrZero(kAlternateEnemyBankMark) == 0x20 && room.CurrentRoomVar.UsesAlternateEnemyBank()) {
        return image.Byte(kAlternateEnemyBank);
    }
    return kStandardEnemyBank;
}

/// A level pointer that leads to another kind of block, or into any block, names data that is not this
/// room's, however well it unpacks. States may share level data, so the start of listed data is fine.
void CheckLevelPlace(const RomImage& image, const BlockMap& known, RoomId room, PcOffset level_offset) {
    const std::vector<KnownBlock> nearest = known.NearestAtOrBefore(level_offset);
    if (nearest.empty()) return;
    const PcOffset start = nearest.front().Start;
    // A block that is not level data takes precedence: a pointer to the shared start is refused
    // even if level data is listed there too.
    const auto other = std::ranges::find_if(
        nearest, [](const KnownBlock& block) { return block.Kind != BlockKind::LevelData; });
    const KnownBlock& block = other == nearest.end() ? nearest.front() : *other;
    if (start == level_offset) {
        if (other == nearest.end()) return;
        image.Fail(
            QString("The level pointer of room %1 leads to the start of the %2 at $%3, not to level data.")
                .arg(RoomIdText(room), BlockKindName(block.Kind), PadHex(start, 6)));
    }
    // Past the start, the block's own stream tells how far it reaches. With a start of 0x200000
    // and a stream of 0x300 bytes, 0x2002FF lies 767 bytes in and is refused, while 0x200300 is
    // the first offset beyond it and passes.
    if (level_offset >= start + image.Decompress(start).StreamSize) return;
    image.Fail(QString("The level pointer of room %1 leads to $%2, %3 bytes into the %4 at $%5.")
                   .arg(RoomIdText(room), PadHex(level_offset, 6))
                   .arg(level_offset - start)
                   .arg(BlockKindName(block.Kind), PadHex(start, 6)));
}

/// A wrong pointer can lead into another kind of block, whose first word is no size of this room. The
/// room is shown as far as it goes, but a save would write over that block.
void CheckLevelDataFits(const RomImage& image, const Room& room, PcOffset offset, ByteSpan data) {
    const QString start =
        QString("The level data of room %1 at $%2").arg(RoomIdText(room.Id), PadHex(offset, 6));
    // The size word counts bytes, so the blocks are multiplied by their stored size before the two
    // are compared: a room 32 blocks wide and 16 high needs 512 block words.
    const int size_word = Decode<std::uint16_t>(data);
    const int needed = room.RoomWidthBlocks() * room.RoomHeightBlocks() * kStoredSize<BlockWord>;
    // More is fine: some rooms store more blocks than their header's width and height call for.
    const bool odd = size_word % kStoredSize<BlockWord> != 0;
    if (odd || size_word < needed) {
        image.Fail(QString("%1 has the %2size word %3, but the room's %4 x %5 screens call for %6.")
                       .arg(start, odd ? "odd " : "")
                       .arg(size_word)
                       .arg(room.ScreensWide)
                       .arg(room.ScreensHigh)
                       .arg(needed));
    }
    const std::size_t least = LeastLevelDataSize(data);
    if (data.size() < least) {
        image.Fail(QString("%1 decompresses to %2 bytes, but its size word calls for %3.")
                       .arg(start)
                       .arg(data.size())
                       .arg(least));
    }
}

// The RoomVar comes before the enemy bank, which depends on it. The two level checks come last: if
// one fails, the level, doors, enemies and PLMs are already in the room, but its stage stays at
// Records, and a save then accepts no more than the pointers.
void LoadContents(const RomImage& image, const LoadOptions& options, Room& room, Decompressed& level) {
    room.CurrentRoomVar = ReadRoomVar(image, room.CurrentState.RoomVarPointer);
    room.EnemyBank = FindEnemyBank(image, room, options.Switch);
    room.DoorTableOffset = SnesToPc(kRoomBank, room.Header.DoorOut);
    LoadScrollData(image, room);
    LoadFX1(image, options.EntryDoorOffset, room);

    const PcOffset level_offset = SnesToPc(room.CurrentState.LevelDataPointer);
    level = image.Decompress(level_offset);
    // Three causes are told apart, in this order: the stream starts outside the file, it starts
    // inside but is cut off by the file's end, or it is malformed.
    if (level.Data.empty()) {
        const QString room_id = RoomIdText(room.Id);
        const QString start = PadHex(level_offset, 6);
        const QString end = PadHex(image.Size(), 6);
        if (!image.Contains(level_offset)) {
            image.Fail(
                QString("The file is too short: it ends at $%1, and the level data of room %2 lies at $%3.")
                    .arg(end, room_id, start));
        }
        if (level.IsCut) {
            image.Fail(
                QString("The file is too short: it ends at $%1, inside the level data of room %2, which "
                        "begins at $%3.")
                    .arg(end, room_id, start));
        }
        image.Fail(QString("The level data of room %1 at $%2 does not decompress.").arg(room_id, start));
    }
    room.Level = DecodeLevelData(level.Data);

    room.RoomDoors = LoadRoomDoors(image, room.DoorTableOffset);
    LoadRoomEnemies(image, room);
    LoadRoomPLMs(image, room);
    CheckLevelDataFits(image, room, level_offset, level.Data);
    CheckLevelPlace(image, options.KnownBlocks, room.Id, level_offset);
}

/// A stream that lost its end mark can run on through the next block and still unpack to a room. The save's
/// space check stops at that block.
QString RunOnNotice(const BlockMap& known, const Room& room, const Decompressed& level) {
    // A stream of 0x500 bytes at 0x210000 with a known block at 0x210480 ends 0x80 bytes past that
    // block's start, so the notice says 128.
    const PcOffset offset = SnesToPc(room.CurrentState.LevelDataPointer);
    const auto next = known.FirstBlockWithin(offset, offset + level.StreamSize);
    if (!next) return {};
    return QString(
               "The level data of room %1 at $%2 runs on over the start of the %3 at $%4, and ends %5 bytes "
               "past it, so what it holds past there is no part of this room. A save asks before it writes "
               "there.")
        .arg(RoomIdText(room.Id), PadHex(offset, 6), BlockKindName(next->Kind), PadHex(next->Start, 6))
        .arg(offset + level.StreamSize - next->Start);
}

/// Layer 2 that ends early reads as empty blocks from there on, and a save stores them.
QString CutLayer2Notice(const Room& room, ByteSpan data) {
    // Layer 2 begins where the least size ends, and is as long as the size word says. With a start
    // of 770 and a length of 512, 1000 bytes of data hold 230 of 512. At 770 bytes there is no
    // layer 2, and from 1282 on it is complete; neither gives a notice.
    const std::size_t start = LeastLevelDataSize(data);
    const std::size_t length = Decode<std::uint16_t>(data);
    if (data.size() <= start || data.size() >= start + length) return {};
    return QString(
               "Layer 2 of room %1 is cut short: its level data at $%2 holds %3 of its %4 bytes. A save "
               "completes it with empty blocks.")
        .arg(RoomIdText(room.Id), PadHex(SnesToPc(room.CurrentState.LevelDataPointer), 6))
        .arg(data.size() - start)
        .arg(length);
}

}  // namespace

// Looks at the last letter alone, in either case, so a program called "Maps" gets S too. An empty
// name gives None.
NameSwitch NameSwitchOf(const QString& program_name) {
    const QString letter = program_name.right(1).toUpper();
    if (letter == "Q") return NameSwitch::Q;
    if (letter == "D") return NameSwitch::D;
    if (letter == "S") return NameSwitch::S;
    return NameSwitch::None;
}

LoadResult LoadRoomState(const RomImage& image, RoomId id, StateChoice choice, const LoadOptions& options) {
    LoadResult result;
    // Refers into the result, so that whatever was read before an Error is still returned.
    Room& room = result.Loaded;
    room.Id = id;
    room.Choice = choice;
    room.PLMBank = options.PLMBank;
    try {
        LoadRecords(image, room);
        // The stage moves on only once its step has returned, so an Error in LoadContents leaves
        // it at Records.
        room.Loaded = LoadStage::Records;
        LoadContents(image, options, room, result.Level);
        room.Loaded = LoadStage::Whole;
        QStringList notices;
        for (const QString& notice : {RunOnNotice(options.KnownBlocks, room, result.Level),
                                      CutLayer2Notice(room, result.Level.Data)}) {
            if (!notice.isEmpty()) notices.append(notice);
        }
        result.Notice = notices.join("\n\n");
    } catch (const Error& error) {
        // Notice is set as the last step of the try block, so it is still empty here.
        result.Problem = error.Message();
    }
    return result;
}

}  // namespace telvo
