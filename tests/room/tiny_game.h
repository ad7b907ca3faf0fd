/*
 * Builds an image of 0x120000 bytes with one two-screen room and all that it points to, and offers
 * helpers to load it, save it and list what a save changed. The constants are file offsets, while
 * the bytes hold addresses with the low byte first: the 00 92 that ends the header is 9200, which
 * is kDoorTable. Moving a block therefore means changing its constant and each pointer to it. Save
 * keeps its outcome in result_ and puts its questions to user_.
 */
#pragma once

#include <gmock/gmock.h>

#include "room/room_loader.h"
#include "room/room_saver.h"
#include "support/byte_checks.h"
#include "support/scripted_prompter.h"

namespace telvo {

/// An image of free space with one room in it, written out byte by byte.
class TinyGameTest : public testing::Test {
protected:
    static constexpr RoomId kRoom = 0x79000;
    static constexpr PcOffset kEventState = 0x79100;
    static constexpr PcOffset kStandardState = 0x79017;
    static constexpr PcOffset kDoorTable = 0x79200;
    static constexpr PcOffset kPLMs = 0x79300;
    static constexpr PcOffset kDoors = 0x18A00;
    static constexpr PcOffset kFX1 = 0x18100;
    static constexpr PcOffset kEnemies = 0x108100;
    static constexpr PcOffset kLevel = 0x110000;

    TinyGameTest() {
        Put(kRoom, "85 01 17 03 02 01 70 A0 00 00 92");
        // Two entries of five bytes lead to the same state at 9100. The closing word has no
        // pointer: the standard state follows it directly, at 0x7900B + 12 = 0x79017.
        Put(kRoom + 11, "12 E6 0B 00 91  12 E6 0C 00 91  E6 E5");
        for (const PcOffset state : {kStandardState, kEventState}) {
            Put(state, "00 80 A2 04 09 05 00 81 00 81 00 82 C1 C1 04 92 00 00 00 00 00 93 00 00 00 00");
        }
        // The only byte in which the two states differ.
        Put(kEventState + 3, "07");
        Put(kDoorTable, "00 8A 0C 8A  01 02");  // The scroll data ends the table.
        Put(kDoors, "F8 91 00 04 01 06 00 00 00 80 00 00  B3 92 00 05 4E 06 04 00 00 80 00 00");
        Put(kFX1, "00 8A 10 00 FF FF 00 00 00 06 02 18 00 00 00 48");
        Put(kFX1 + 16, "0C 8A 20 00 FF FF 00 00 00 06 02 18 00 00 00 48");
        Put(kFX1 + 32, "00 00 30 00 FF FF 00 00 00 06 02 18 00 00 00 48");
        Put(kEnemies, "BF CE 80 01 40 00 00 00 00 20 00 00 03 00 04 00  FF FF 01");
        Put(kPLMs, "D7 EE 05 06 34 12  00 00");
        // 512 blocks of 8123, then 512 BTS of 07.
        Put(kLevel, "01 00 04  EB FF 23 81  E5 FF 07  FF");
    }

    void Put(PcOffset offset, const char* hex_bytes) { image_.WriteBytes(offset, HexBytes(hex_bytes)); }
    QString BytesAt(PcOffset offset, int count) const { return HexText(image_.Span(offset, count)); }

    Room Load(StateChoice choice = {}, const LoadOptions& options = {}) {
        return LoadRoomState(image_, kRoom, choice, options).Loaded;
    }

    /// What the save changed in the image.
    QString Save(Room& room, const SaveOptions& options = {}) {
        const Bytes before = image_.File();
        result_ = SaveRoomState(image_, room, options, user_);
        return Differences(before, image_.File());
    }

    RomImage image_{Bytes(0x120000, 0xFF), 0, "game.smc"};
    ScriptedPrompter user_;
    SaveResult result_;
};

}  // namespace telvo
