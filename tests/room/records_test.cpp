/*
 * Pins the byte layout of the stored records: each one is decoded from a row of hexadecimal bytes,
 * compared with named fields, and encoded again. The bytes count upwards from 01, so each value
 * gives away its own position, and two swapped fields or a shifted one cannot compare equal. Going
 * through both Decode and Encode also shows that the two agree on order and length.
 */
#include <gmock/gmock.h>

#include "room/doors.h"
#include "room/populations.h"
#include "room/room_header.h"
#include "room/state_record.h"
#include "support/byte_checks.h"

namespace telvo {
namespace {

/// Reads bytes counting up from 01 as the record, and checks that writing it gives them back.
template <typename Record>
void ExpectFields(const char* bytes, const Record& expected) {
    const Bytes stored = HexBytes(bytes);
    // Compares whole records, so a field left out of the expected value would be zero and fail, as
    // no byte in these rows is 00.
    EXPECT_EQ(Decode<Record>(stored), expected) << bytes;
    // Catches what the comparison above cannot: a field written at a different place than it is
    // read from, or a record that comes out longer or shorter than its row.
    EXPECT_EQ(HexText(Encode(expected)), HexText(stored));
}

// Words are stored with the low byte first, so 0A 0B reads as 0x0B0A. Designated initialisers must
// follow the order of declaration, so a reordered struct stops this test from compiling.
TEST(Records, EachFieldLiesAtItsOwnOffset) {
    // Nine single bytes and one word make 11 bytes. The room loader tests rely on this length when
    // they write the list of states at kRoom + 11, and on Width and Height lying at 4 and 5.
    ExpectFields("01 02 03 04 05 06 07 08 09 0A 0B", RoomHeaderRecord{.RoomIndex = 0x01,
                                                                      .Region = 0x02,
                                                                      .MapX = 0x03,
                                                                      .MapY = 0x04,
                                                                      .Width = 0x05,
                                                                      .Height = 0x06,
                                                                      .UpScroller = 0x07,
                                                                      .DownScroller = 0x08,
                                                                      .SpecialGraphics = 0x09,
                                                                      .DoorOut = 0x0B0A});
    // A long pointer takes three bytes, the address first and the bank last, although Bank is
    // named first in the struct. With three single bytes and ten words that makes 26 bytes.
    // FX1Pointer therefore lies at 6 and RoomVarPointer at 16, where the room loader tests
    // overwrite them.
    ExpectFields("01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 1A",
                 StateRecord{.LevelDataPointer = {.Bank = 0x03, .Address = 0x0201},
                             .GraphicSet = 0x04,
                             .MusicTrack = 0x05,
                             .MusicControl = 0x06,
                             .FX1Pointer = 0x0807,
                             .EnemyPopulationPointer = 0x0A09,
                             .EnemySetPointer = 0x0C0B,
                             .Layer2Scroll = 0x0E0D,
                             .ScrollPointer = 0x100F,
                             .RoomVarPointer = 0x1211,
                             .FX2Pointer = 0x1413,
                             .PLMPointer = 0x1615,
                             .BGDataPointer = 0x1817,
                             .Layer1_2Pointer = 0x1A19});
    // Four words and then eight single bytes make 16, which is the step from one entry of an FX1
    // list to the next.
    ExpectFields("01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10", FX1Entry{.DoorSelect = 0x0201,
                                                                             .SurfaceStart = 0x0403,
                                                                             .SurfaceNew = 0x0605,
                                                                             .SurfaceSpeed = 0x0807,
                                                                             .SurfaceDelay = 0x09,
                                                                             .Layer3Type = 0x0A,
                                                                             .ABlend = 0x0B,
                                                                             .BBlend = 0x0C,
                                                                             .CBits = 0x0D,
                                                                             .PaletteFXBits = 0x0E,
                                                                             .AnimateTileBits = 0x0F,
                                                                             .PaletteBlend = 0x10});
    // Six words and no single bytes, 12 in total.
    ExpectFields("01 02 03 04 05 06 07 08 09 0A 0B 0C", RoomVarRecord{.MultiVar1 = 0x0201,
                                                                      .MultiVar2 = 0x0403,
                                                                      .ItemVar = 0x0605,
                                                                      .TextVar = 0x0807,
                                                                      .CodeBankVar = 0x0A09,
                                                                      .CodePointer = 0x0C0B});
    // Also 12 bytes, but with six single bytes between the first word and the last two. A mix-up
    // with the record above would show in the fields, not in the length.
    ExpectFields("01 02 03 04 05 06 07 08 09 0A 0B 0C", DoorRecord{.DestinationRoom = 0x0201,
                                                                   .BitFlag = 0x03,
                                                                   .Direction = 0x04,
                                                                   .CapX = 0x05,
                                                                   .CapY = 0x06,
                                                                   .ScreenX = 0x07,
                                                                   .ScreenY = 0x08,
                                                                   .DistanceFromDoor = 0x0A09,
                                                                   .ScrollPointer = 0x0C0B});
    // Eight words make 16 bytes; X and Y are words here.
    ExpectFields("01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10", EnemyInstance{.Species = 0x0201,
                                                                                  .X = 0x0403,
                                                                                  .Y = 0x0605,
                                                                                  .Orientation = 0x0807,
                                                                                  .Special = 0x0A09,
                                                                                  .GfxMode = 0x0C0B,
                                                                                  .Speed = 0x0E0D,
                                                                                  .Speed2 = 0x100F});
    // X and Y are single bytes here, unlike those of an enemy, so the whole entry takes 6 bytes.
    ExpectFields("01 02 03 04 05 06", PLMEntry{.Type = 0x0201, .X = 0x03, .Y = 0x04, .Parameter = 0x0605});
}

}  // namespace
}  // namespace telvo
