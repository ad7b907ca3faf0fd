/*
 * Loads rooms from a small made-up game, damages or rearranges its bytes, and checks what the
 * loader reports. Put overwrites bytes of the fixture's image, and Load or LoadRoomState then
 * reads the room again, so changes made within one test build up. The stages matter throughout:
 * Nothing when the states cannot be read, Records when the level data is at fault, and a whole
 * room otherwise. A Problem keeps a room from being whole, while a Notice does not. The last test
 * covers the list of offsets that bounds the space of a block.
 */
#include "room/room_loader.h"

#include "room/offset_list.h"
#include "room/tiny_game.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using RoomLoaderTest = TinyGameTest;

TEST_F(RoomLoaderTest, ReadsEveryPartOfTheRoom) {
    const Room room = Load();

    ASSERT_TRUE(room.IsWhole());
    EXPECT_EQ(room.Header, (RoomHeaderRecord{0x85, 1, 0x17, 3, 2, 1, 0x70, 0xA0, 0, 0x9200}));
    EXPECT_EQ(room.CurrentState,
              (StateRecord{{0xA2, 0x8000}, 4, 9, 5, 0x8100, 0x8100, 0x8200, 0xC1C1, 0x9204, 0, 0, 0x9300}));
    // The room is 2 x 1 screens of 16 x 16 blocks, which gives 512.
    EXPECT_EQ(room.Level.Layer1Tiles, std::vector(512, BlockWord{0x8123}));
    EXPECT_EQ(room.Level.BTSBytes, Bytes(512, 7));
    EXPECT_FALSE(room.Level.HasLayer2());
    EXPECT_THAT(room.ScrollValues, ElementsAre(ScrollValue::Blue, ScrollValue::Green));
    ASSERT_EQ(room.RoomDoors.size(), 2u);
    EXPECT_EQ(room.RoomDoors[1].Record, (DoorRecord{0x92B3, 0, 5, 0x4E, 6, 4, 0, 0x8000, 0}));
    EXPECT_THAT(room.EnemyPopulation, ElementsAre(EnemyInstance{0xCEBF, 0x180, 0x40, 0, 0x2000, 0, 3, 4}));
    EXPECT_EQ(room.EnemyKillCount, 1);
    EXPECT_THAT(room.PLMPopulation, ElementsAre(PLMEntry{0xEED7, 5, 6, 0x1234}));
}

TEST_F(RoomLoaderTest, NamesStatesByCodeAndOccurrence) {
    // Asks for the second state with this code. Occurrences are counted from 1 and separately for
    // each code, so the standard state is number 1 again.
    const Room room = Load({TestCode::Events, 2});

    QStringList items;
    for (const StateListEntry& entry : room.States) items << entry.Choice.Text();
    EXPECT_THAT(items, ElementsAre("E612 = Events 1", "E612 = Events 2", "E5E6 = STANDARD 1"));
    EXPECT_EQ(room.Condition, (StateCondition{TestCode::Events, 0x0C}));
    EXPECT_EQ(room.CurrentState.GraphicSet, 7);
}

TEST_F(RoomLoaderTest, EachCodeHasItsOwnLengthAndName) {
    // The entries differ in length: 6 bytes for E5EB, 5 for E612 and E629, and 4 for the other
    // five, 36 in total. A wrong length for one code would put the reader out of step for the rest
    // of the list.
    Put(kRoom + 11,
        "EB E5 34 12 00 91  FF E5 00 91  12 E6 05 00 91  29 E6 06 00 91  40 E6 00 91  52 E6 00 91  "
        "69 E6 00 91  78 E6 00 91  E6 E5");
    // Skips the 11-byte header, the 36 bytes of entries and the two-byte code E5E6. The standard
    // record follows its code directly and needs no pointer.
    const PcOffset standard = kRoom + 11 + 36 + 2;
    Put(standard, "00 80 A2 0C");
    const Room room = Load();

    QStringList items;
    std::vector<PcOffset> records;
    std::vector<int> arguments;
    for (const StateListEntry& entry : room.States) {
        items << entry.Choice.Text();
        records.push_back(entry.RecordOffset);
        arguments.push_back(entry.Argument);
    }
    EXPECT_THAT(items, ElementsAre("E5EB 1", "E5FF = Tourian Boss 1 1", "E612 = Events 1", "E629 = Bosses 1",
                                   "E640 = Morph 1", "E652 = Morph & Missiles 1", "E669 = Power Bombs 1",
                                   "E678 = Speed Booster 1", "E5E6 = STANDARD 1"));
    std::vector<PcOffset> expected(8, kEventState);
    expected.push_back(standard);
    EXPECT_EQ(records, expected);
    // The 1234 stored with E5EB is not reported as an argument; only the entries of E612 and E629
    // carry one here.
    EXPECT_THAT(arguments, ElementsAre(0, 0, 5, 6, 0, 0, 0, 0, 0));
    EXPECT_EQ(room.CurrentState.GraphicSet, 0x0C);
}

TEST_F(RoomLoaderTest, ReachesATenthStateOfOneCode) {
    // The first nine entries point to 8000 and just the tenth to 9100, so graphic set 7 proves
    // that the tenth was taken.
    for (int i = 0; i < 10; ++i) Put(kRoom + 11 + 4 * i, i < 9 ? "40 E6 00 80" : "40 E6 00 91");
    Put(kRoom + 11 + 40, "E6 E5");

    EXPECT_EQ(Load({TestCode::Morph, 10}).CurrentState.GraphicSet, 7);
}

TEST_F(RoomLoaderTest, SaysHowFarADamagedRoomCame) {
    // Copies from two bytes back before anything has been written, so the stream gives nothing.
    // The records were read before it and remain.
    Put(kLevel, "C3 02 FF");
    LoadResult result = LoadRoomState(image_, kRoom);
    EXPECT_EQ(result.Loaded.Loaded, LoadStage::Records);
    EXPECT_EQ(result.Problem, "game.smc\n\nThe level data of room 79000 at $110000 does not decompress.");

    // Replaces the code of the second entry, five bytes after the first. With a code that is not
    // known, the length of the entry is not known either, so reading stops with one state listed.
    Put(kRoom + 16, "34 12");
    result = LoadRoomState(image_, kRoom);
    EXPECT_EQ(result.Loaded.Loaded, LoadStage::Nothing);
    EXPECT_EQ(result.Loaded.States.size(), 1u);
    EXPECT_EQ(result.Problem, "TestCode = 1234");

    EXPECT_TRUE(LoadRoomState(RomImage(Bytes(kRoom + 5)), kRoom).Problem.contains("too short"));
}

TEST_F(RoomLoaderTest, AFileThatEndsBeforeTheLevelDataIsSaidToBeShort) {
    // The file ends before the level data, exactly where it begins, and five bytes into it. The
    // second case still counts as lying beyond the end, as not one byte of the data is there.
    const struct {
        PcOffset Length;
        const char* Problem;
    } cases[] = {
        {0x100000,
         "The file is too short: it ends at $100000, and the level data of room 79000 lies at $110000."},
        {kLevel,
         "The file is too short: it ends at $110000, and the level data of room 79000 lies at $110000."},
        {kLevel + 5,
         "The file is too short: it ends at $110005, inside the level data of room 79000, which begins at $110000."},
    };
    for (const auto& each : cases) {
        Bytes file = image_.File();
        file.resize(each.Length);
        const LoadResult result = LoadRoomState(RomImage(file, 0, "game.smc"), kRoom);
        EXPECT_EQ(result.Loaded.Loaded, LoadStage::Records);
        EXPECT_EQ(result.Problem, QString("game.smc\n\n") + each.Problem);
    }
}

TEST_F(RoomLoaderTest, LevelDataThatDoesNotFitItsRoomIsShownButNotWhole) {
    // The room's 2 x 1 screens hold 512 blocks, so the size word should be 0400 (1024 bytes), and then
    // 1024 bytes of layer 1 and 512 of BTS follow. After them, layer 2 takes as much as layer 1.
    const QString at = "The level data of room 79000 at $110000 ";
    const QString cut =
        "Layer 2 of room 79000 is cut short: its level data at $110000 holds %1 of its 1024 bytes. "
        "A save completes it with empty blocks.";
    const struct {
        const char* Screens;
        const char* Stream;
        QString Problem;
        QString Notice;
    } cases[] = {
        {"02 01", "01 00 04  EB FF 23 81  E5 FF 07  FF", "", ""},
        {"02 01", "01 00 04  EB FF 23 81  E5 FE 07  FF",
         at + "decompresses to 1537 bytes, but its size word calls for 1538.", ""},
        // 768 blocks, more than the room has, and their BTS.
        {"02 01", "01 00 06  EB FF 23 81  E9 FF 23 81  E6 FF 07  FF", "", ""},
        // 256 blocks and their BTS.
        {"02 01", "01 00 02  E9 FF 23 81  E4 FF 07  FF",
         at + "has the size word 512, but the room's 2 x 1 screens call for 1024.", ""},
        // Forty zeros, as in tile graphics.
        {"02 01", "E4 27 00  FF", at + "has the size word 0, but the room's 2 x 1 screens call for 1024.",
         ""},
        {"02 01", "01 01 04  EB FF 23 81  E5 FF 07  FF",
         at + "has the odd size word 1025, but the room's 2 x 1 screens call for 1024.", ""},
        {"01 00", "01 01 00  FF", at + "has the odd size word 1, but the room's 1 x 0 screens call for 0.",
         ""},
        // No blocks at all.
        {"00 01", "01 00 00  FF", "", ""},
        {"02 00", "01 00 00  FF", "", ""},
        // Layer 2: whole, half of it, and 1 byte of it.
        {"02 01", "01 00 04  EB FF 23 81  E5 FF 07  E7 FF 00  FF", "", ""},
        {"02 01", "01 00 04  EB FF 23 81  E7 FF 07  FF", "", cut.arg(512)},
        {"02 01", "01 00 04  EB FF 23 81  E6 00 07  FF", "", cut.arg(1)},
    };
    for (const auto& each : cases) {
        // Width and height are single bytes at 4 and 5 of the header.
        Put(kRoom + 4, each.Screens);
        Put(kLevel, each.Stream);
        const LoadResult result = LoadRoomState(image_, kRoom);
        EXPECT_EQ(result.Problem, each.Problem.isEmpty() ? "" : "game.smc\n\n" + each.Problem) << each.Stream;
        EXPECT_EQ(result.Notice, each.Notice) << each.Stream;
        EXPECT_EQ(result.Loaded.IsWhole(), result.Problem.isEmpty()) << each.Stream;
    }
    // What there is can be seen, with the doors and objects.
    Put(kRoom + 4, "02 01");
    // One BTS byte is missing, and the last one reads as 0.
    Put(kLevel, "01 00 04  EB FF 23 81  E5 FE 07  FF");
    Room room = LoadRoomState(image_, kRoom).Loaded;
    EXPECT_EQ(room.Loaded, LoadStage::Records);
    EXPECT_EQ(room.Level.Layer1Tiles, std::vector(512, BlockWord{0x8123}));
    EXPECT_EQ(room.Level.BTSBytes.back(), 0);
    EXPECT_EQ(room.RoomDoors.size(), 2u);
    EXPECT_EQ(room.PLMPopulation.size(), 1u);

    // The size word is odd here, 1025. The BTS bytes still come out complete, as they would with
    // 1024.
    Put(kLevel, "01 01 04  EB FF 23 81  E5 FF 07  FF");
    room = LoadRoomState(image_, kRoom).Loaded;
    EXPECT_EQ(room.Loaded, LoadStage::Records);
    EXPECT_EQ(room.Level.BTSBytes, Bytes(512, 7));
    EXPECT_EQ(room.RoomDoors.size(), 2u);
    EXPECT_EQ(room.PLMPopulation.size(), 1u);
}

TEST_F(RoomLoaderTest, ChoosesTheFX1EntryOfTheEntryDoor) {
    const auto surface = [&](PcOffset door) {
        return Load({}, {.EntryDoorOffset = door}).CurrentFX1->SurfaceStart;
    };
    EXPECT_EQ(surface(0), 0x10);
    EXPECT_EQ(surface(0x18A00), 0x10);
    EXPECT_EQ(surface(0x18A0C), 0x20);
    EXPECT_EQ(surface(0x18B00), 0x30);

    // Fills the list from its third 16-byte entry to the end of the bank, which removes the entry
    // for door 18B00 and leaves no end mark. The search must stop at the bank's end and fall back
    // to the entry that a door without its own gets.
    image_.WriteBytes(kFX1 + 32, Bytes(BankEnd(kFX1) - kFX1 - 32, 0x11));
    EXPECT_EQ(surface(0x18B00), 0x10) << "A list without an end";

    // Offset 6 of the state record is FX1Pointer. A value of 0010 leaves the room without FX1.
    Put(kStandardState + 6, "10 00");
    EXPECT_FALSE(Load().CurrentFX1);
}

TEST_F(RoomLoaderTest, FindsTheBankOfTheEnemies) {
    const auto bank = [&](const char* program) {
        return Load({}, {.Switch = NameSwitchOf(program)}).EnemyBank;
    };
    EXPECT_EQ(bank("telvo"), 0xA1);
    EXPECT_EQ(bank("telvos"), 0xA2);
    EXPECT_EQ(bank("telvoD"), 0xA1);
    // The first header byte is the room index. With it changed from 85 to A0, the same program
    // finds another bank.
    Put(kRoom, "A0");
    EXPECT_EQ(bank("telvoD"), 0xEF);

    // Sets RoomVarPointer, at offset 16 of the state record. After these four writes the bank
    // found is the A3 stored at 0x107FC3, although the same program gave A1 above.
    Put(kStandardState + 16, "00 F0");
    Put(0x7000, "23 00");
    Put(0x100B5B, "20");
    Put(0x107FC3, "A3");
    EXPECT_EQ(bank("telvo"), 0xA3);
    EXPECT_EQ(Load().CRENumber(), 3);
}

TEST_F(RoomLoaderTest, ADoorTableEndsAfterFifty) {
    // These are 60 pointers of two bytes, none of which ends the table, so the limit of 50 has to.
    image_.WriteBytes(kDoorTable, Bytes(120, 0x8A));
    EXPECT_EQ(Load().RoomDoors.size(), 50u);
}

TEST(OffsetList, TakesAnyLineEndAndBoundsUnlistedBlocks) {
    // The sample mixes both line ends, an empty line, small letters and a last line without an
    // end. The order of the text is kept, unsorted.
    const std::vector<PcOffset> listed = ParseOffsetList(ToBytes("2142BB\r\n\n0156e8\n278000"));

    EXPECT_THAT(listed, ElementsAre(0x2142BB, 0x156E8, 0x278000));
    // The space runs to the next higher offset, 278000, not to the next one in the list, which is
    // lower. An offset that is not listed is measured the same way, and the highest has no bound.
    EXPECT_EQ(SpaceAt(0x2142BB, listed), 0x278000 - 0x2142BB);
    EXPECT_EQ(SpaceAt(0x156E0, listed), 8);
    EXPECT_EQ(SpaceAt(0x278000, listed), std::nullopt);
}

}  // namespace
}  // namespace telvo
