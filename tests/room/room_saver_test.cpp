/*
 * Loads the room of a small image, edits its fields or the bytes beneath it, saves, and compares a
 * listing of the changed bytes with an expected text. In that listing "079003: 09" means that the
 * byte at file offset 0x79003 became 09; bytes that keep their value do not appear. Bytes put
 * before Load are what the room takes for stored, while bytes put between Load and Save stand for
 * changes made behind its back. A second Save that lists nothing shows that the room then agrees
 * with the image. Answers to questions are queued before the save that asks them.
 */
#include "room/room_saver.h"

#include "base/error.h"
#include "rom/codec.h"
#include "room/tiny_game.h"

namespace telvo {
namespace {

using testing::ElementsAre;

class RoomSaverTest : public TinyGameTest {
protected:
    /// Leaves the level data in the form that the compressor gives it, so that later saves show only edits.
    RoomSaverTest() {
        Room room = Load();
        Save(room);
    }
};

TEST_F(RoomSaverTest, EachEditLandsInItsOwnBytes) {
    // Two state entries share one test code, so the 2 picks the second, whose five bytes start at
    // 0x79010. The entry door is the second door record, 8A0C, which the second FX1 entry names.
    Room room = Load({TestCode::Events, 2}, {.EntryDoorOffset = kDoors + 12});
    room.Header.MapX = 0x20;
    room.Condition = {TestCode::Bosses, 0x81};
    room.CurrentState.MusicTrack = 0x1B;
    room.CurrentFX1->SurfaceStart = 0x44;
    room.ScrollValues[1] = ScrollValue::Red;
    room.RoomDoors[1].Record.ScreenY = 2;
    room.EnemyPopulation[0].Y = 0x50;
    room.PLMPopulation[0].X = 9;

    // The condition goes from 12 E6 0C to 29 E6 81, so the unchanged E6 at 079011 is missing. The
    // surface height lands in the second FX1 entry, at 0x18110 + 2.
    EXPECT_EQ(
        Save(room),
        "018112: 44; 018A13: 02; 079002: 20; 079010: 29; 079012: 81; 079104: 1B; 079205: 00; 079302: 09; "
        "108104: 50");
    EXPECT_EQ(room.Choice.Text(), "E629 = Bosses 1");
    EXPECT_EQ(Save(room), "");
}

TEST_F(RoomSaverTest, Layer2IsFollowedByOneZero) {
    Room room = Load();
    room.Level.AddLayer2();
    room.Level.Layer2Tiles.back() = {0x0456};
    Save(room);

    const Bytes stored = image_.Decompress(kLevel).Data;
    // Two screens are 512 blocks. A size word comes first, then two bytes a block for Layer 1, one
    // for the BTS and two for Layer 2: 2 + 1024 + 512 + 1024, and the zero.
    ASSERT_EQ(stored.size(), 2u + 5 * 512 + 1);
    EXPECT_EQ(HexText(ByteSpan(stored).last(3)), "56 04 00");

    room = Load();
    // The zero must not be taken for part of a block on loading, nor be added again by each save.
    EXPECT_EQ(Save(room), "");
    room.Level.RemoveLayer2();
    Save(room);
    EXPECT_EQ(image_.Decompress(kLevel).Data.size(), 2u + 3 * 512);
}

TEST_F(RoomSaverTest, ALayer2StoredWithNothingAfterItKeepsItsLengthUntilTheRoomIsResized) {
    Bytes data = image_.Decompress(kLevel).Data;
    // Grows the 1538 bytes to 2562, so that a Layer 2 of blocks 1111 ends the data with no zero
    // behind it.
    data.resize(2 + 5 * 512, 0x11);
    image_.WriteBytes(kLevel, RecompressBytes(data));

    Room room = Load();
    room.Level.Layer2Tiles[7] = {0x0222};
    room.Level.BTSBytes[7] = 0x33;
    Save(room);
    const Bytes stored = image_.Decompress(kLevel).Data;
    ASSERT_EQ(stored.size(), 2u + 5 * 512);
    // Block 7 lies 14 bytes into Layer 2, which starts behind the size word and the 3 * 512 bytes
    // of Layer 1 and BTS.
    EXPECT_EQ(HexText(ByteSpan(stored).subspan(2 + 3 * 512 + 14, 2)), "22 02");

    // A new layout is laid out as the editor lays out every other.
    room = Load();
    room.Header.Width = 1;
    room.ApplyHeaderSize();
    Save(room);
    EXPECT_EQ(image_.Decompress(kLevel).Data.size(), 2u + 5 * 256 + 1);
}

TEST_F(RoomSaverTest, AsksOnlyWhenTheLevelDataOverrunsItsSpace) {
    Room room = Load();
    // An entry at kLevel + 11 leaves exactly the 11 bytes of the stream, which fits without a
    // question. One byte less, as below, makes the save ask.
    Save(room, {.LevelEntries = {kLevel, kLevel + 11}});
    EXPECT_EQ(result_.UsedSpace, 11);

    user_.WillAnswer(Answer::Yes);
    Save(room, {.LevelEntries = {kLevel, kLevel + 10}});
    EXPECT_FALSE(result_.LevelDataDeclined);
    EXPECT_THAT(user_.TakeTexts(),
                ElementsAre("Room Space = 10 bytes\nUsed Space = 11 bytes\n\n"
                            "Room is too large.  Data from other rooms could be overwritten!\n"
                            "Save anyway? (Hint: No)"));

    // Two scroll values from FFFF on would leave the bank. That error has to come before the
    // question about the level data, for which no answer is queued here.
    room.CurrentState.ScrollPointer = 0xFFFF;
    EXPECT_THROW(Save(room, {.LevelEntries = {kLevel, kLevel + 10}}), Error) << "Asked in vain";
}

TEST_F(RoomSaverTest, TheSpaceOfTheLevelDataEndsAtTheNextBlockOfAnyKind) {
    Room room = Load();
    // Each case holds the level entries, the start of one other block and the space expected. The
    // nearest start above kLevel, whichever list it comes from, ends the space: 10 beats 40 in the
    // first case, 40 beats 50 in the second.
    const std::tuple<std::vector<PcOffset>, PcOffset, std::optional<int>> cases[] = {
        {{kLevel, kLevel + 40}, kLevel + 10, 10},  // A palette, say, before the next level data.
        {{kLevel, kLevel + 40}, kLevel + 50, 40},  // One after it.
        {{}, kLevel + 12, 12},                     // The level data is listed nowhere.
        {{}, kLevel, std::nullopt},                // A block that shares its start does not count.
    };
    for (const auto& [entries, block, space] : cases) {
        // The stream is 11 bytes long.
        const bool too_long = space && *space < 11;
        // Only the space of 10 bytes is too short. Without a known end there is nothing to
        // overrun, so no question is asked either.
        if (too_long) user_.WillAnswer(Answer::No);
        Save(room, {.LevelEntries = entries, .KnownBlocks = BlockMap({{block, BlockKind::LevelPalette}})});
        EXPECT_EQ(result_.Space, space) << block - kLevel;
        EXPECT_EQ(result_.LevelDataDeclined, too_long) << block - kLevel;
        EXPECT_EQ(user_.TakeTexts().size(), too_long ? 1 : 0);
    }
}

TEST_F(RoomSaverTest, DeclinedLevelDataKeepsItsSizeAndPointer) {
    Room room = Load();
    room.Header.Width = 3;
    room.Header.MapY = 9;
    room.ApplyHeaderSize();
    // A2:9000 is file offset 0x111000, so the entry at 0x111005 below leaves 5 bytes.
    room.CurrentState.LevelDataPointer = {0xA2, 0x9000};
    user_.WillAnswer(Answer::No);

    // The new width and the new pointer describe level data that was declined, so they must stay
    // out of the image with it. MapY depends on neither and is saved.
    EXPECT_EQ(Save(room, {.LevelEntries = {0x111005}}), "079003: 09");
    EXPECT_TRUE(result_.LevelDataDeclined);
}

TEST_F(RoomSaverTest, TheHeaderIsLeftAloneUnlessWanted) {
    Room room = Load();
    room.Header.Width = 3;
    room.Header.DoorOut = 0xA000;
    EXPECT_EQ(Save(room, {.WriteHeader = false}), "");
    // The first save wrote nothing of the header, so DoorOut still counts as an edit here. The
    // width stays out because, without ApplyHeaderSize, the level still has the 512 blocks of two
    // screens.
    EXPECT_EQ(Save(room, {.Scope = SaveScope::PointersOnly}), "07900A: A0") << "The size was never applied";
}

TEST_F(RoomSaverTest, ARoomThatDidNotLoadCanOnlyBeRepointed) {
    // Points the level data at A2:F000, where the image holds nothing but free space, so there is
    // no level to load.
    Put(kStandardState, "00 F0 A2");
    Room room = Load();
    EXPECT_THROW(Save(room), Error);

    room.CurrentState.LevelDataPointer.Address = 0x8000;
    EXPECT_EQ(Save(room, {.Scope = SaveScope::PointersOnly}), "079018: 80");

    room = Load();
    // The state list is spoilt after the load here, so the save has to find its entry in the image
    // again and fail. The next load meets the spoilt list itself, and then not even the pointers
    // can be saved.
    Put(kRoom + 11, "00 00");
    EXPECT_THROW(Save(room), Error);
    room = Load();
    EXPECT_THROW(Save(room, {.Scope = SaveScope::PointersOnly}), Error);
}

TEST_F(RoomSaverTest, OnlyThePointersAreWrittenWhenOnlyThoseAreAsked) {
    Room room = Load();
    room.CurrentState.MusicTrack = 0x1B;
    room.CurrentFX1->SurfaceStart = 0x44;
    room.ScrollValues[1] = ScrollValue::Red;
    room.Level.Layer1Tiles[0] = {0x0001};
    room.RoomDoors[1].Record.ScreenY = 2;
    room.EnemyPopulation[0].Y = 0x50;
    room.PLMPopulation[0].X = 9;
    // The music track is part of the 26-byte state record that holds the pointers, so it is
    // written with them. The edits of the lists, doors, effects, scrolls and level data stay in
    // the room.
    EXPECT_EQ(Save(room, {.Scope = SaveScope::PointersOnly}), "07901B: 1B");
}

TEST_F(RoomSaverTest, ScrollDataNeedsAPointerIntoTheRom) {
    Room room = Load();
    room.ScrollValues[0] = ScrollValue::Red;
    room.CurrentState.ScrollPointer = 0x0001;  // Every screen green, and no data of its own.
    // Only the pointer changes, at 0x79017 + 14. The red screen is stored nowhere, since 0001 is
    // no place for data.
    EXPECT_EQ(Save(room), "079025: 01 00");
}

TEST_F(RoomSaverTest, AnEmptyListIsItsEndAlone) {
    Room room = Load();
    room.EnemyPopulation.clear();
    room.PLMPopulation.clear();
    // An enemy list ends with FFFF and its kill count, a PLM list with 0000. The kill count of 1
    // moves up to 108102, right behind the mark, where the next load looks for it.
    EXPECT_EQ(Save(room), "079300: 00 00; 108100: FF FF 01");
    room = Load();
    EXPECT_THAT(room.EnemyPopulation, ElementsAre());
    EXPECT_THAT(room.PLMPopulation, ElementsAre());
    EXPECT_EQ(room.EnemyKillCount, 1);

    // Without a pointer there is no list to write.
    Put(kStandardState + 8, "00 00");
    Put(kStandardState + 20, "00 00");
    room = Load();
    room.EnemyPopulation.push_back({.Species = 0xCEBF});
    room.PLMPopulation.push_back({.Type = 0xEED7});
    EXPECT_EQ(Save(room), "");
}

TEST_F(RoomSaverTest, LevelDataTooLargeForTheFormatIsRefused) {
    Room room = Load();
    // 64 screens are 16384 blocks, whose Layer 1 alone takes 32768 bytes. Below, 52 screens stay
    // under that with 26624 bytes, but with Layer 2 the whole comes to 2 + 5 * 13312 + 1 = 66563
    // bytes, more than 64 KB.
    room.Level.Resize(64 * 256);
    EXPECT_THROW(Save(room), Error);

    room.Level.Resize(52 * 256);
    room.Level.AddLayer2();
    EXPECT_THROW(Save(room), Error);
}

TEST_F(RoomSaverTest, ValuesThatLookLikeMarkersAreKept) {
    Put(kRoom + 1, "09 17 03 12 01");  // Area 9, and 18 screens wide.
    // Level data as wide: 4608 blocks of 0000, and their BTS.
    Bytes level = Encode(std::uint16_t(18 * 256 * 2));
    level.resize(2 + 18 * 256 * 3);
    image_.WriteBytes(kLevel, RecompressBytes(level));
    Put(kDoorTable + 4, "FF 02");      // The first scroll value is 255.
    Put(kEnemies, "FF FF 00  3F CF");  // No enemies, and the next room's at once.
    Room room = Load();

    EXPECT_TRUE(room.HasScrollData());
    EXPECT_THAT(room.EnemyPopulation, ElementsAre());
    EXPECT_EQ(Save(room), "");
}

TEST_F(RoomSaverTest, LongListsAreSavedWholeAndEndlessOnesNotAtAll) {
    Room room = Load();
    room.EnemyPopulation.resize(60, room.EnemyPopulation[0]);
    Save(room);
    // The last of sixty 16-byte enemies, then the end mark and the kill count that the shorter
    // list had.
    EXPECT_EQ(BytesAt(kEnemies + 59 * 16, 19), "BF CE 80 01 40 00 00 00 00 20 00 00 03 00 04 00 FF FF 01");

    // Takes away the 0000 that ends the PLM list. Only FF follows up to the end of the bank, so
    // the list has no end, and even an edit of its first entry is not written.
    Put(kPLMs + 6, "FF FF");
    room = Load();
    EXPECT_EQ(room.EnemyPopulation.size(), 60u);
    room.PLMPopulation[0].X = 9;
    EXPECT_EQ(Save(room), "");
}

TEST_F(RoomSaverTest, AnEnemyListMustFitItsBankWithItsKillCount) {
    Room room = Load();
    // 16 bytes of enemy, 2 of end mark and 1 of kill count from FFED on fill the bank to its last
    // byte. From FFEE on, the kill count would fall outside.
    room.CurrentState.EnemyPopulationPointer = 0xFFED;
    Save(room);
    EXPECT_EQ(BytesAt(0x10FFFD, 3), "FF FF 01");

    room.CurrentState.EnemyPopulationPointer = 0xFFEE;
    EXPECT_THROW(Save(room), Error);

    // Stored that way, the list ends in the next bank: it is no list, and is left alone.
    Put(kStandardState + 8, "EE FF");
    // The end mark takes FFFE and FFFF, so the kill count would be the byte at 0x110000, where the
    // level data starts.
    Put(0x10FFEE, "BF CE 80 01 40 00 00 00 00 20 00 00 03 00 04 00  FF FF");
    room = Load();
    EXPECT_TRUE(room.EnemyListIsEndless);
    room.EnemyPopulation.clear();
    EXPECT_EQ(Save(room), "");
}

TEST_F(RoomSaverTest, TheGunshipsHeightGoesIntoTheGamesOwnCodeOnlyWhenThatMovesIt) {
    // The game's landing code: its slow-down height 0300 follows no rule.
    Put(0x11280F, "C9 00 03  FF FF  AD FC 0A");
    Put(0x1128AD, "C9 5F 04  FF FF  A9 5F 04");
    // Both parts of the ship.
    Put(kEnemies, "7F D0 80 04 78 04 00 00 00 24 00 00 00 00 00 00");
    Put(kEnemies + 16, "BF D0 80 04 78 04 00 00 00 24 00 00 00 00 00 00  FF FF 00");
    Room room = Load();
    room.EnemyPopulation[0].X = 0x0500;
    EXPECT_EQ(Save(room), "108102: 00 05");

    // An enemy added or removed before the ship moves none of its parts.
    const RomImage kept = image_;
    const auto landing_code = [&] { return BytesAt(0x11280F, 8) + " " + BytesAt(0x1128AD, 8); };
    const QString code = landing_code();
    EnemyInstance other = room.EnemyPopulation[0];
    other.Species = 0xCEBF;
    room.EnemyPopulation.insert(room.EnemyPopulation.begin(), other);
    Save(room);
    EXPECT_EQ(landing_code(), code);
    room.EnemyPopulation.erase(room.EnemyPopulation.begin());
    Save(room);
    EXPECT_EQ(landing_code(), code);
    // Saving three enemies and then two left bytes of the third behind the list. The kept image
    // has free space there, which the listings below count on.
    image_ = kept;

    // The last part that was moved decides.
    room.EnemyPopulation[0].Y = 0x0100;
    room.EnemyPopulation[1].Y = 100;
    // The second part now stands at 100, and 100 - 25 = 75 is the 4B at 1128AE and 1128B3, just as
    // 0478 - 19 = 045F in hex before. The slow-down height becomes 32, which is 50. The first
    // part's 0100 leaves no trace in the code.
    EXPECT_EQ(Save(room), "108104: 00 01; 108114: 64 00; 112810: 32 00; 1128AE: 4B 00; 1128B3: 4B 00");
    EXPECT_EQ(Save(room), "");

    // A part that the user adds has no height to keep.
    room.EnemyPopulation.push_back(room.EnemyPopulation[0]);
    // The new part stands at 0100, and 256 - 25 = 231 is E7. Byte 108122 is not listed because the
    // low byte of X is 00, like the kill count that lay there; the end mark at 108130 equals the
    // free space it replaces.
    EXPECT_EQ(Save(room),
              "108120: 7F D0; 108123: 05 00 01 00 00 00 24 00 00 00 00 00 00; 108132: 00; "
              "112810: 9A; 1128AE: E7; 1128B3: E7");

    // With one byte of the landing code changed, it is no longer the code that the save knows, so
    // moving the ship changes the enemy list alone.
    Put(0x112814, "A9");
    room.EnemyPopulation[0].Y = 0x0478;
    EXPECT_EQ(Save(room), "108104: 78 04");
}

TEST_F(RoomSaverTest, AnUneditedDoorUndoesNoEditOfSharedBytes) {
    // The second door overlaps the first; the third, a stray word, lies on the FX1 entry.
    Put(kDoorTable, "00 8A 04 8A 00 81 00 00");
    // The longer table runs over the scroll data at 9204, so the state gets a pointer that means
    // no data.
    Put(kStandardState + 14, "01 00");
    Room room = Load();
    room.RoomDoors[0].Record.ScreenX = 7;
    room.CurrentFX1->SurfaceStart = 0x44;
    // The byte at 8A06 is ScreenX of the first door and also the third byte of the second, which
    // starts at 8A04. The third byte of the door at 8100 is the surface height. Writing either
    // unedited door back would restore the old values.
    EXPECT_EQ(Save(room), "018102: 44; 018A06: 07");

    room.RoomDoors[2].Record.CapX = 0x55;
    // The third door was loaded with 10 at 018102. Now that it is edited, that old byte must not
    // go back over the 44.
    EXPECT_EQ(Save(room), "018104: 55");
    EXPECT_EQ(Save(room), "");
}

TEST_F(RoomSaverTest, AnUneditedListUndoesNoEditOfBytesThatItShares) {
    // The scroll data is the parameter of the PLM: blue, then green.
    Put(kStandardState + 14, "04 93");
    Put(kPLMs + 4, "01 02");
    Room room = Load();
    room.ScrollValues[0] = ScrollValue::Red;
    EXPECT_EQ(Save(room), "079304: 00");
    // The list has taken up the byte changed through the scroll data, so its next edit starts from
    // 0200 and not from the 0201 that was loaded.
    EXPECT_EQ(room.PLMPopulation[0].Parameter, 0x0200);
    EXPECT_EQ(Save(room), "");

    room.PLMPopulation[0].Parameter = 0x0101;
    EXPECT_EQ(Save(room), "079304: 01 01");
    EXPECT_THAT(room.ScrollValues, ElementsAre(ScrollValue::Blue, ScrollValue::Blue));
    EXPECT_EQ(Save(room), "");
}

TEST_F(RoomSaverTest, AMovedFX1ListTakesTheEditOfItsEntryAlong) {
    Room room = Load();
    room.CurrentState.FX1Pointer = 0x8200;
    // A save that compared this edit with the bytes at the new place would find no difference
    // there, and the 02 copied from the old list would remain.
    room.CurrentFX1->ABlend = 0xFF;  // As the free space that the list moves to.
    Save(room);
    EXPECT_EQ(BytesAt(0x18200, 48),
              "00 8A 10 00 FF FF 00 00 00 06 FF 18 00 00 00 48 "
              "0C 8A 20 00 FF FF 00 00 00 06 02 18 00 00 00 48 "
              "00 00 30 00 FF FF 00 00 00 06 02 18 00 00 00 48");

    // An entry that ends its list in no known way, or not within the bank, is still taken along.
    Put(0x18200, "34 12");
    room = Load();
    room.CurrentState.FX1Pointer = 0x8300;
    Save(room);
    // Only the 16 bytes of the entry in use are copied; the 17th is still free space.
    EXPECT_EQ(BytesAt(0x18300, 17), "34 12 10 00 FF FF 00 00 00 06 FF 18 00 00 00 48 FF");

    // Fills the rest of the bank so that each further entry seems to name a door 8A8A and none
    // ends the list.
    image_.WriteBytes(0x18310, Bytes(BankEnd(kFX1) - 0x18310, 0x8A));
    Put(0x18300, "00 8A");
    room = Load();
    room.CurrentState.FX1Pointer = 0x8400;
    Save(room);
    EXPECT_EQ(BytesAt(0x18400, 16), "00 8A 10 00 FF FF 00 00 00 06 FF 18 00 00 00 48");
}

TEST_F(RoomSaverTest, OfAnEntryWithoutEffectsOnlyWhatWasEditedIsWritten) {
    // The bytes after its first word belong to another room's entry.
    Put(kFX1, "FF FF");
    Room room = Load();
    Put(kFX1 + 2, "77 00");
    // The 77 arrived after the load. Writing the whole entry would put the loaded 10 back over it.
    EXPECT_EQ(Save(room), "");
    EXPECT_EQ(room.CurrentFX1->SurfaceStart, 0x0077);

    room.CurrentFX1->DoorSelect = FX1Entry::kAnyDoor;
    EXPECT_EQ(Save(room), "018100: 00 00");
}

TEST_F(RoomSaverTest, OnlyTheDoorsThatWereLoadedAreWritten) {
    Put(kDoorTable, "00 00");
    Room room = Load();
    Put(kDoorTable, "00 8A 0C 8A");
    // The table lists two doors by now, but the room loaded none and so has none to write.
    EXPECT_EQ(Save(room), "");

    room = Load();
    room.RoomDoors[1].Record.BitFlag = 0x40;
    // The table now ends after its first door, so nothing in the image points to the edited second
    // record any more.
    Put(kDoorTable, "00 8A 00 00");
    EXPECT_EQ(Save(room), "");
}

TEST_F(RoomSaverTest, ADoorRecordMustLieWholeInItsBank) {
    Room room = Load();
    room.RoomDoors[1].Record.ScreenX = 7;
    // Another program has pointed the table elsewhere since the room was loaded.
    Put(kDoorTable + 2, "F4 FF");
    // FFF4 + 12 = 10000, so the record just fits. All of its bytes are listed, and not ScreenX
    // alone, because the new place held free space.
    EXPECT_EQ(Save(room), "01FFF4: B3 92 00 05 4E 06 07 00 00 80 00 00");

    const struct { const char *Pointer, *Record; } cases[] = {{"F5 FF", "1FFF5"}, {"FF FF", "1FFFF"}};
    for (const auto& test : cases) {
        Put(kDoorTable + 2, test.Pointer);
        room.RoomDoors[1].Record.ScreenX = 9;
        const Bytes before = image_.File();
        try {
            Save(room);
            ADD_FAILURE() << test.Pointer;
        } catch (const RomError& error) {
            EXPECT_EQ(error.Message(), QString("game.smc\n\nThe record of door $01 at $%1 would run past the "
                                               "end of its bank.")
                                           .arg(test.Record));
        }
        // The refusal has to come before the first write, or a failed save would leave the image
        // half changed.
        EXPECT_EQ(Differences(before, image_.File()), "");
    }
}

TEST_F(RoomSaverTest, TheLevelDataIsWrittenAfterTheScrollData) {
    Room room = Load();
    // The stream now starts on the first scroll value, for which the red screen wants 00. Written
    // last, the level data stays whole; in the other order that byte would spoil its stream.
    room.CurrentState.LevelDataPointer = {kRoomBank, 0x9204};
    room.ScrollValues[0] = ScrollValue::Red;
    Save(room);

    Bytes level = HexBytes("00 04");
    for (int i = 0; i < 512; ++i) Append(level, HexBytes("23 81"));
    Append(level, Bytes(512, 0x07));
    EXPECT_EQ(image_.Decompress(kDoorTable + 4).Data, level);
}

TEST_F(RoomSaverTest, AMovedDoorTableIsCopiedAndEndedAsTheUserSays) {
    struct Case {
        const char* Following;
        std::vector<std::optional<Answer>> Answers;  ///< Nothing for the Enter key.
        const char* Table;
    };
    std::vector<Prompt> prompts;
    // The word behind the two copied pointers decides whether there is a second question. FFFF
    // gives way to 0000 without one, and 1234, below 8000, stays without one. 9ABC could point to
    // a door, so the user is asked, and Enter counts as No.
    for (const Case& test : {
             Case{"FF FF", {Answer::No}, "FF FF FF FF FF FF"},
             Case{"FF FF", {Answer::Yes}, "00 8A 0C 8A 00 00"},
             Case{"34 12", {Answer::Yes}, "00 8A 0C 8A 34 12"},
             Case{"BC 9A", {Answer::Yes, Answer::No}, "00 8A 0C 8A BC 9A"},
             Case{"BC 9A", {Answer::Yes, std::nullopt}, "00 8A 0C 8A BC 9A"},
             Case{"BC 9A", {Answer::Yes, Answer::Yes}, "00 8A 0C 8A 00 00"},
         }) {
        // The save of the case before moved this pointer to A000 and may have filled the table
        // there, so both are set back.
        Put(kRoom + 9, "00 92");
        Put(0x7A000, "FF FF FF FF");
        Put(0x7A004, test.Following);
        Room room = Load();
        room.Header.DoorOut = 0xA000;
        for (const std::optional<Answer> answer : test.Answers) {
            answer ? user_.WillAnswer(*answer) : user_.WillPressEnter();
        }
        Save(room);
        EXPECT_EQ(BytesAt(0x7A000, 6), test.Table);
        prompts = user_.TakePrompts();
    }
    // Each pass replaces the prompts, so these are from the last case, in which both questions
    // were asked.
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].Title, "Also move the pointer table?");
    EXPECT_EQ(prompts[0].Text,
              "You're moving the Door_Out pointer?\n\n"
              "Would you also like to copy the data it points to to the new location?\n"
              "(Recommended, unless you'll be moving the data in a hex editor).");
    EXPECT_EQ(prompts[1].Title, "Overwrite?");
    EXPECT_EQ(prompts[1].Text,
              "At its new location, the list of doors won't end.\n\n"
              "Do you wish to place an ending value? (Will overwrite the next 2 bytes after the door pointer "
              "table)?\nHint: If you don't know what's going on, don't do it.");
}

}  // namespace
}  // namespace telvo
