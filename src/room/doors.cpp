/*
 * Loads a room's doors through a table of 16-bit pointers, keeps them in step with that table, and
 * writes them back. Each door holds an edited record beside the stored one, and the difference
 * between them decides what `SaveDoorEdits` writes. A door's position in the vector is its
 * position in the table, so the functions pair the two by index.
 */
#include "room/doors.h"

#include "rom/bank_check.h"

namespace telvo {
namespace {

constexpr int kMostDoors = 50;

std::vector<PcOffset> ReadDoorTable(const RomImage& image, PcOffset table) {
    std::vector<PcOffset> records;
    for (int door = 0; door < kMostDoors; ++door) {
        const std::uint16_t pointer = image.Word(table + 2 * door);
        // Stopping here instead of skipping the word keeps each record's index equal to its place
        // in the table, which the BTS of door blocks relies on.
        if (!PointsIntoRom(pointer)) break;
        records.push_back(SnesToPc(kDoorBank, pointer));
    }
    return records;
}

}  // namespace

std::vector<RoomDoor> LoadRoomDoors(const RomImage& image, PcOffset table) {
    std::vector<RoomDoor> doors;
    for (const PcOffset offset : ReadDoorTable(image, table)) {
        const auto record = image.Read<DoorRecord>(offset);
        doors.push_back({offset, record, record});
    }
    return doors;
}

void FollowDoorTable(const RomImage& image, PcOffset table, std::vector<RoomDoor>& doors) {
    const std::vector<PcOffset> records = ReadDoorTable(image, table);
    // This only shortens the list: further pointers in the table add no doors. If a check below
    // throws, the list has already been cut and the earlier doors already have their new offsets.
    doors.resize(std::min(doors.size(), records.size()));
    for (std::size_t i = 0; i < doors.size(); ++i) {
        // A pointer such as FFFF would put the record's last bytes into the next bank.
        CheckFitsBank(image, records[i], kStoredSize<DoorRecord>, "record of door $" + PadHex(int(i), 2));
        // The records are not read again, so the next save writes the doors' present contents at
        // the new offsets.
        doors[i].Offset = records[i];
    }
}

void SaveStoredDoors(RomImage& image, const std::vector<RoomDoor>& doors) {
    for (const RoomDoor& door : doors) image.Write(door.Offset, door.Stored);
}

void SaveDoorEdits(RomImage& image, const std::vector<RoomDoor>& doors) {
    for (const RoomDoor& door : doors) {
        // Comparing encoded bytes instead of fields keeps writes minimal: changing a word from
        // 0x91F8 to 0x92F8 writes one byte, not two.
        const Bytes stored = Encode(door.Stored);
        const Bytes edited = Encode(door.Record);
        for (int i = 0; i < kStoredSize<DoorRecord>; ++i) {
            if (edited[i] != stored[i]) image.WriteByte(door.Offset + i, edited[i]);
        }
    }
}

void OfferToMoveDoorTable(RomImage& image, const std::vector<RoomDoor>& doors, PcOffset new_table,
                          Prompter& prompter) {
    if (!prompter.AskYesNo("You're moving the Door_Out pointer?\n\n"
                           "Would you also like to copy the data it points to to the new location?\n"
                           "(Recommended, unless you'll be moving the data in a hex editor).",
                           "Also move the pointer table?")) {
        return;
    }
    // The extra word leaves room for the end of the list, so three doors need 8 bytes. The check
    // comes before the first write.
    CheckFitsBank(image, new_table, 2 * int(doors.size() + 1), "door table");
    PcOffset end = new_table;
    for (const RoomDoor& door : doors) {
        // Only the address within the bank is stored, since `ReadDoorTable` supplies `kDoorBank`
        // itself.
        image.WriteWord(end, PcToSnes(door.Offset).Address);
        end += 2;
    }

    // Whatever already follows the copied pointers ends the list if it is no pointer. The value
    // 0xFFFF is taken for free space and replaced without asking, while another pointer may be
    // data in use and needs the user's consent.
    const std::uint16_t following = image.Word(end);
    if (!PointsIntoRom(following)) return;
    const bool is_free = following == 0xFFFF;
    if (is_free ||
        prompter.AskBeforeOverwriting("At its new location, the list of doors won't end.\n\n"
                                      "Do you wish to place an ending value? "
                                      "(Will overwrite the next 2 bytes after the door pointer table)?\n"
                                      "Hint: If you don't know what's going on, don't do it.",
                                      "Overwrite?")) {
        image.WriteWord(end, 0);
    }
}

}  // namespace telvo
