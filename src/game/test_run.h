#pragma once

#include "base/bytes.h"
#include "game/test_room_options.h"
#include "rom/rom_image.h"
#include "room/room.h"

// What a test run hands to the emulator: a copy of the image that starts in one room, and a save file.

namespace telvo {

/// The room as it is saved into the copy. No music plays yet, so a state that would leave it as it
/// is starts its first song.
Room RoomForTestRun(Room room);

/// Makes `copy` start in `room`, with Samus at `cursor_block`. `code` is the content of quickmet.bin.
/// Throws `Error` when that is too short.
void PatchTestRoom(RomImage& copy, ByteSpan code, const Room& room, int cursor_block,
                   const TestRoomOptions& options);

/// The save file that carries the options and makes the condition of the room's state true.
/// `save_template` is the content of quickmet.srm. Throws `Error` when that is too short.
Bytes TestSaveFile(Bytes save_template, const Room& room, TestRoomOptions options);

}  // namespace telvo
