#include "room/room.h"

namespace telvo {

bool Room::IsDoorBlock(int block) const {
    return Level.Contains(block) && Level.Layer1Tiles[block].Type() == BlockType::Door;
}

const RoomDoor* Room::DoorAt(int block) const {
    if (!IsDoorBlock(block) || Level.BTSBytes[block] >= RoomDoors.size()) return nullptr;
    return &RoomDoors[Level.BTSBytes[block]];
}

int Room::CRENumber() const {
    const std::uint16_t pointer = CurrentState.RoomVarPointer;
    if (PointsIntoRom(pointer)) return CurrentRoomVar.CRESet();
    // Without a record, a small value in the pointer's place is the number itself.
    return pointer <= 9 ? pointer : 0;
}

void Room::ApplyHeaderSize() {
    if (Header.Width == ScreensWide && Header.Height == ScreensHigh) return;
    ScreensWide = Header.Width;
    ScreensHigh = Header.Height;
    Level.Resize(RoomWidthBlocks() * RoomHeightBlocks());
}

}  // namespace telvo
