/*
 * Reads a RoomVar record through its pointer, and writes pointer and record straight into the
 * image, leaving the loaded room as it was.
 */
#include "room/room_var.h"

#include <vector>

namespace telvo {

RoomVarRecord ReadRoomVar(const RomImage& image, std::uint16_t pointer) {
    return image.Read<RoomVarRecord>(SnesToPc(kRoomVarBank, pointer));
}

void WriteRoomVar(RomImage& image, const Room& room, std::uint16_t word, const RoomVarRecord& record) {
    std::vector<StateListEntry> states;
    ReadStateList(image, room.Id, states);
    const PcOffset offset = states[FindState(states, room.Choice)].RecordOffset;

    // Read afresh from the image, so that unsaved edits in room.CurrentState are not stored along
    // with the word.
    auto state = image.Read<StateRecord>(offset);
    state.RoomVarPointer = word;
    image.Write(offset, state);
    if (PointsIntoRom(word)) image.Write(SnesToPc(kRoomVarBank, word), record);
}

}  // namespace telvo
