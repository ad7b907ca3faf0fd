#include <cstring>
#include <tuple>

#include <QTest>

#include "base/files.h"
#include "room/offset_list.h"
#include "shell/shell_test.h"
#include "support/room_mouse.h"
#include "support/sample_rooms.h"
#include "widgets/message_box_prompter.h"

namespace telvo {
namespace {

class RoomCommandsTest : public ShellTest {
protected:
    /// Clicks a block and presses Ctrl+S, which a room that did not load whole refuses, writing nothing.
    void ExpectEditAndSaveRefused() {
        const RoomMouse mouse(Window(), Doc());
        Show(Window());
        mouse.Click({1, 1});
        PressKey(Window(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_THAT(User().TakeTexts(),
                    testing::ElementsAre("This room did not load completely, so it cannot be saved."));
        EXPECT_EQ(Changes(), "");
    }

    /// Points the small room's level pointer at free space, where the test then puts its level data.
    PcOffset PointSmallRoomAtFreeSpace() {
        ChooseRoom(sample::kSmallRoom);
        const PcOffset state = Doc().CurrentRoom().CurrentStateOffset;
        ChooseRoom(sample::kFirstRoom);
        Patch(state, Encode(PcToSnes(sample::kFreeSpaceAfterLevelData)));
        return sample::kFreeSpaceAfterLevelData;
    }
};

TEST_F(RoomCommandsTest, MenuItemsOpenTheirWindows) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"mnuRoomProperties", "RoomHeader1", "Room Header"},
        {"mnuStateProperties", "States1", "State Header"},
        {"mnuRoomVarData", "RoomVar1", "RoomVar - WembryCode"},
        {"mnuFX1", "FX1_1", "FX1"},
        {"mnuLoadPoints", "LoadPoints1", " Load Stations"},
        {"mnuAddSubtractEP", "AddSubtractEP", "Enemy/PLM (+/-)"},
        {"mnuLayer2Scroll", "MiscForm1", "Layer 2 Scrolling"},
        {"mnuTestRoomProperties", "MiscForm1", "Test Room Options"},
        {"mnuSRMFolder", "MiscForm1", "SRM Directory"},
    };
    for (const auto& [item, name, title] : cases) {
        WithMenuWindow(item, name, [&](QWidget& window) { EXPECT_EQ(window.windowTitle(), title); });
    }
    ChooseRoom(sample::kRoomWithoutFX1);
    ClickMenu("mnuFX1");
    EXPECT_EQ(User().TakeTexts(), QStringList("This room has no FX1, because the pointer is $0000."));
    EXPECT_EQ(Changes(), "");
}

TEST_F(RoomCommandsTest, OnlyAnFX1OfFFFFIsWarnedOfBeforeItsWindowOpens) {
    WithMenuWindow("mnuFX1", "FX1_1");
    EXPECT_EQ(User().TakeTexts(), QStringList());

    ChooseRoom(sample::kRoomWithEmptyFX1);
    WithMenuWindow("mnuFX1", "FX1_1", [this](QWidget&) {
        const std::vector<Prompt> prompts = User().TakePrompts();
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0].Title, "FX1 of FFFF");
    });
}

TEST_F(RoomCommandsTest, FX1OpensTheLayer3Editor) {
    WithMenuWindow("mnuFX1", "FX1_1", [](QWidget& fx1) {
        WithWindow(
            "Layer3Editor", [&] { Click(fx1, "Command2"); }, [](QWidget&) {});
        EXPECT_TRUE(fx1.isVisible());
    });
}

TEST_F(RoomCommandsTest, OnePointerWindowStaysOpenWhileRoomsAreBrowsed) {
    ClickMenu("mnuPointerMenu");
    ClickMenu("mnuPointerMenu");
    EXPECT_EQ(Window().findChildren<QWidget*>("PointerForm1").size(), 1);
    ChooseRoom(sample::kSmallRoom);
    EXPECT_TRUE(Find(Window(), "PointerForm1").isVisible());
    EXPECT_EQ(TextOf(Window(), "PointerText1_11"), "95CF");
}

TEST_F(RoomCommandsTest, TheGunshipsLandingCodeChangesOnlyWhenTheShipIsMovedUpOrDown) {
    // The game's code: CMP #$0300 where the ship slows down, LDA $0AFC, and CMP and LDA #$045F where it
    // stops, 19 above the height of both parts.
    const QString code[] = {"C9 00 03", "AD FC 0A", "C9 5F 04", "A9 5F 04"};
    constexpr PcOffset kCode[] = {0x11280F, 0x112814, 0x1128AD, 0x1128B2};  // $A2:A80F, A814, A8AD, A8B2
    const auto code_now = [&] {
        QStringList bytes;
        for (const PcOffset offset : kCode) bytes << BytesAt(offset, 3);
        return bytes;
    };
    ASSERT_EQ(code_now(), QStringList(std::begin(code), std::end(code)));
    const Room& room = Doc().CurrentRoom();
    ASSERT_EQ(room.Id, sample::kFirstRoom);
    const PcOffset enemies = SnesToPc(room.EnemyBank, room.CurrentState.EnemyPopulationPointer);
    ASSERT_EQ(BytesAt(enemies, 6) + " " + BytesAt(enemies + 16, 6), "7F D0 80 04 78 04 BF D0 80 04 78 04");

    // Unedited, the room keeps every byte, its level data too, which packs to the same stream.
    Show(Window());
    PressKey(Window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Changes(), "");

    // Moved 32 pixels up, the ship stops at 0458 - 19 and slows down at two thirds of that.
    Doc().EditPreferences([](Settings& settings) { settings.SnapEnemiesToGrid = false; });
    const RoomMouse mouse(Window(), Doc());
    const QPoint ship = mouse.Pixel({0x480, 0x478});
    DragMouse(mouse.View(), ship, mouse.View(), ship - QPoint(0, 32 * Doc().View().TileSize / kBlockPixels));
    PressKey(Window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Changes(), QString("%1: 58; %2: 58; %3: 58; 112810: D5 02; 1128AE: 3F; 1128B3: 3F")
                             .arg(PadHex(enemies + 4, 6), PadHex(enemies + 20, 6), PadHex(enemies + 36, 6)));
}

TEST_F(RoomCommandsTest, LevelDataShorterThanItsSizeWordIsShownButNeverSaved) {
    ChooseRoom(sample::kSmallRoom);
    const PcOffset palette = Doc().Graphics().PaletteOffset;
    const PcOffset state = Doc().CurrentRoom().CurrentStateOffset;
    ChooseRoom(sample::kFirstRoom);
    // A mistyped level pointer that leads into the stream of the room's palette, to the first place where
    // it unpacks to fewer bytes than the word at its front calls for.
    PcOffset level = palette;
    Bytes data;
    const auto needed = [&] { return 2 + 3 * std::size_t(Decode<std::uint16_t>(data) / 2); };
    do {
        data = Image().Decompress(++level).Data;
    } while (level < palette + 64 && (data.empty() || data.size() >= needed()));
    ASSERT_FALSE(data.empty());
    ASSERT_LT(data.size(), needed());
    Patch(state, Encode(PcToSnes(level)));

    ChooseRoom(sample::kSmallRoom);
    EXPECT_THAT(User().TakeTexts(),
                testing::ElementsAre(
                    QString("%1\n\nThe level data of room 795A8 at $%2 decompresses to %3 bytes, but "
                            "its size word calls for %4.")
                        .arg(QDir::toNativeSeparators(ImagePath()), PadHex(level, 6))
                        .arg(data.size())
                        .arg(needed())));
    EXPECT_EQ(Doc().CurrentRoom().Level.BlockCount(), Decode<std::uint16_t>(data) / 2) << "What it shows";

    ExpectEditAndSaveRefused();
}

TEST_F(RoomCommandsTest, ALevelPointerIntoAnotherBlockIsShownButNeverSaved) {
    // Level data as the small room needs it: the size word 0200 as a literal, then 768 zeros as one long
    // fill, E4 | (768 - 1) >> 8, (768 - 1) & FF, 00, and the end.
    constexpr const char* kLevelStream = "01 00 02 E6 FF 00 FF";
    ChooseRoom(sample::kSmallRoom);
    const PcOffset state = Doc().CurrentRoom().CurrentStateOffset;
    const PcOffset own_level = SnesToPc(Doc().CurrentRoom().CurrentState.LevelDataPointer);
    const RomImage original = Image();
    const std::tuple<PcOffset, const char*, const char*> cases[] = {
        // The start of a background.
        {sample::kLongBackgroundMap, "",
         "leads to the start of the background at $1CA9AB, not to level data."},
        // Two bytes into the room's own listed level data, behind a literal of one byte.
        {own_level + 2, "00 AA ", "leads to $%1, 2 bytes into the level data at $%2."},
    };
    for (const auto& [level, before, problem] : cases) {
        Patch(0, original.File());
        Patch(level - int(std::strlen(before)) / 3, HexBytes((std::string(before) + kLevelStream).c_str()));
        Patch(state, Encode(PcToSnes(level)));
        ASSERT_EQ(Image().Decompress(level).Data.size(), 2u + 3 * 256);

        ChooseRoom(sample::kFirstRoom);
        ChooseRoom(sample::kSmallRoom);
        EXPECT_THAT(
            User().TakeTexts(),
            testing::ElementsAre(
                QString("%1\n\nThe level pointer of room 795A8 ").arg(QDir::toNativeSeparators(ImagePath())) +
                QString(problem).arg(PadHex(level, 6), PadHex(own_level, 6))))
            << level;
        ExpectEditAndSaveRefused();
    }
}

TEST_F(RoomCommandsTest, LevelDataWhoseSizeWordDoesNotFitTheRoomIsShownButNeverSaved) {
    // The room's one screen holds 256 blocks, so its size word should be 512. Forty zeros, as in tile
    // graphics, give the size word 0; they are stored as 2 and 38, longer than a save would store them. The
    // size word 0201 (513) comes before 256 blocks of 8123 and their 256 BTS of 07.
    const PcOffset level = PointSmallRoomAtFreeSpace();
    const struct {
        const char* Stream;
        const char* Problem;
    } cases[] = {
        {"01 00 00  E4 25 00  FF", "has the size word 0, but the room's 1 x 1 screens call for 512."},
        {"01 01 02  E9 FF 23 81  E4 FF 07  FF",
         "has the odd size word 513, but the room's 1 x 1 screens call for 512."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Stream);
        Patch(level, each.Stream);
        ChooseRoom(sample::kSmallRoom);
        EXPECT_THAT(User().TakeTexts(),
                    testing::ElementsAre(
                        QString("%1\n\nThe level data of room 795A8 at $%2 %3")
                            .arg(QDir::toNativeSeparators(ImagePath()), PadHex(level, 6), each.Problem)));
        ExpectEditAndSaveRefused();
        ChooseRoom(sample::kFirstRoom);
    }
}

TEST_F(RoomCommandsTest, LevelDataThatRunsOnIntoTheNextBlockIsToldOfAndItsSaveAsks) {
    ChooseRoom(sample::kSmallRoom);
    const PcOffset level = SnesToPc(Doc().CurrentRoom().CurrentState.LevelDataPointer);
    std::vector<PcOffset> entries = ParseOffsetList(ReadFile(Folder().File("level_entries.txt")));
    std::ranges::sort(entries);
    const PcOffset next = *std::ranges::upper_bound(entries, level);
    // The room's 256 blocks without an end mark, then literals of one zero up to the next block, whose
    // stream then ends this one: the size word 0200 as a literal, a fill of 768 zeros, E4 | (768 - 1) >> 8,
    // (768 - 1) & FF, 00, and a three-byte literal where the rest is odd.
    Bytes stream = HexBytes("01 00 02 E6 FF 00");
    if ((next - level - stream.size()) % 2 != 0) Append(stream, HexBytes("01 00 00"));
    stream.resize(next - level, 0x00);
    Patch(level, stream);
    const Decompressed stored = Image().Decompress(level);
    ASSERT_EQ(level + stored.StreamSize, next + Image().Decompress(next).StreamSize);

    ChooseRoom(sample::kFirstRoom);
    ChooseRoom(sample::kSmallRoom);
    const std::vector<Prompt> prompts = User().TakePrompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].Text, QString("The level data of room 795A8 at $%1 runs on over the start of the "
                                       "level data at $%2, and ends %3 bytes past it, so what it holds past "
                                       "there is no part of this room. A save asks before it writes there.")
                                   .arg(PadHex(level, 6), PadHex(next, 6))
                                   .arg(Image().Decompress(next).StreamSize));
    EXPECT_TRUE(Doc().CurrentRoom().IsWhole());

    // The room's stream packs short enough to stay within its place, and nothing past that changes.
    const RomImage before = Image();
    Show(Window());
    PressKey(Window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(User().TakeTexts(), testing::ElementsAre());
    RomImage expected = before;
    expected.WriteBytes(level, Image().Span(level, next - level));
    EXPECT_EQ(Differences(expected.File(), Image().File()), "");
    EXPECT_EQ(Image().Decompress(level).Data, stored.Data);
}

TEST_F(RoomCommandsTest, LayerTwoThatIsCutShortIsToldOfAndSavedWhole) {
    // The size word 0200 for the room's 256 blocks, 256 blocks of 8123, their 256 BTS of 07, and one byte,
    // 05, of layer 2.
    const PcOffset level = PointSmallRoomAtFreeSpace();
    Patch(level, "01 00 02  E9 FF 23 81  E4 FF 07  00 05  FF");

    ChooseRoom(sample::kSmallRoom);
    const std::vector<Prompt> prompts = User().TakePrompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].Text,
              QString("Layer 2 of room 795A8 is cut short: its level data at $%1 holds 1 of its "
                      "512 bytes. A save completes it with empty blocks.")
                  .arg(PadHex(level, 6)));
    EXPECT_EQ(prompts[0].Sign, Icon::Warning);

    Show(Window());
    PressKey(Window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(User().TakeTexts(), testing::ElementsAre());
    Bytes whole = Encode(std::uint16_t(512));
    for (int i = 0; i < 256; ++i) Append(whole, HexBytes("23 81"));
    whole.resize(whole.size() + 256, 0x07);
    whole.push_back(0x05);
    whole.resize(whole.size() + 511, 0);
    EXPECT_EQ(Differences(Image().Decompress(level).Data, whole), "");
}

TEST_F(RoomCommandsTest, AnswersTheRequestsOfTheRoomView) {
    const RoomMouse room(Window(), Doc());
    const auto press = [&](QPoint cell, Qt::Key key) {
        Show(Window());
        room.PressKey(cell, key);
    };
    const auto leave = [](QWidget&) {};
    WithWindow(
        "DoorForm1",
        [&] {
            press({0, 6}, Qt::Key_D);
        },
        leave);
    WithWindow(
        "SaveScrollPLM1", [&] { emit Window().Editor().ScrollPLMRequested(); }, leave);
    User().WillType("West");
    press({0, 6}, Qt::Key_C);
    EXPECT_EQ(Doc().Kept().CloneDoorList.size(), 1);

    LevelData expected = Doc().CurrentRoom().Level;
    expected.BTSBytes[Doc().CurrentRoom().BlockAt(5, 2)] = 0x7A;
    WithWindow(
        "MiscForm1",
        [&] {
            press({5, 2}, Qt::Key_7);
        },
        [&](QWidget& box) {
            Show(box);
            EXPECT_EQ(box.pos(), room.View().mapToGlobal(QPoint(6, 2) * kBlockPixels));
            PressKey(box, Qt::Key_A);
            EXPECT_FALSE(box.isVisible());
        });
    WithWindow(
        "MiscForm1",
        [&] {
            press({6, 2}, Qt::Key_7);
        },
        leave);
    EXPECT_TRUE(Doc().CurrentRoom().Level == expected);
}

TEST_F(RoomCommandsTest, SaveRoomWritesNoDoorRecordAcrossTheEndOfItsBank) {
    ChooseRoom(sample::kSmallRoom);
    Click(Window(), "Option1_2");
    Choose(Window(), "MusicTrack1", "2D = Ceres");
    // As another program may leave the table: the record would take the first bytes of bank $84.
    Patch(Doc().CurrentRoom().DoorTableOffset, "FF FF");
    Show(Window());
    PressKey(Window(), Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(Changes(), "");
    EXPECT_EQ(User().TakeTexts(),
              QStringList(QDir::toNativeSeparators(ImagePath()) +
                          "\n\nThe record of door $00 at $1FFFF would run past the end of "
                          "its bank."));
}

/// The main window on the boxes that the program shows, in place of the scripted user.
class RealBoxTest : public EditorTest {
protected:
    RealBoxTest() {
        document_.OpenRom(RomFile(ImagePath()));
        window_.Start();
        Choose(window_, "mdbCombo", RoomIdText(sample::kSmallRoom));
    }

    /// Presses the key at the box that Save Room shows, which must have that title.
    void SaveAndPress(const QString& title, Qt::Key key, Qt::KeyboardModifiers keys = {}) {
        Show(window_);
        WithWindow(
            "MessageBox", [&] { PressKey(window_, Qt::Key_S, Qt::ControlModifier); },
            [&](QWidget& box) {
                EXPECT_EQ(box.windowTitle(), title);
                PressKey(box, key, keys);
                // An access key clicks its button a moment later, as the user would see it pressed.
                EXPECT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); }));
            });
    }

    MessageBoxPrompter user_;
    Document document_{Folder(), user_};
    Telvo window_{document_};
};

TEST_F(RealBoxTest, EnterAtWatchOutWritesNothingWhileAltYSaves) {
    // Blocks that do not repeat leave the compressor little to work with.
    document_.EditRoom([](Room& room) {
        std::uint32_t seed = 1;
        for (BlockWord& word : room.Level.Layer1Tiles) word.bits = (seed = seed * 1103515245 + 12345) >> 16;
    });
    SaveAndPress("Watch out!", Qt::Key_Return);
    EXPECT_EQ(Changes(), "");

    SaveAndPress("Watch out!", Qt::Key_Y, Qt::AltModifier);
    EXPECT_NE(Changes(), "");
}

}  // namespace
}  // namespace telvo
