/*
 * Opens the miscellaneous window in its different modes and checks what each page keeps, writes or
 * returns. Layer 2 scrolling goes to the room and waits for a save, while test room options and
 * the SRM folder go to the settings as soon as the page is saved. AskForBTS runs the window as a
 * small box that returns a value. The last test checks that the room editors refuse to open when
 * no room has loaded.
 */
#include "dialogs/room/misc_form1.h"

#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include "dialogs/room/add_subtract_ep.h"
#include "dialogs/room/door_form1.h"
#include "dialogs/room/fx1_1.h"
#include "dialogs/room/room_header1.h"
#include "dialogs/room/room_var1.h"
#include "dialogs/room/states1.h"
#include "room_dialog_test.h"

namespace telvo {
namespace {

using testing::ElementsAre;

using MiscForm1Test = RoomDialogTest;

TEST_F(MiscForm1Test, KeepsTheLayer2ScrollingForSaveRoom) {
    Patch(kSmallState + 12, "21 4F");
    Doc().OpenRoom(sample::kSmallRoom);
    // Cancel comes first, so the second window shows 4 2 again only if the C chosen in the first
    // one was dropped.
    for (const char* button : {"MiscCancelCommand1_0", "MiscSaveCommand1_0"}) {
        MiscForm1 window(Doc(), MiscFormMode::Layer2Scrolling);
        Show(window);
        EXPECT_EQ(Texts(window, "Layer2ScrollCombo1", 2), "4 2");
        EXPECT_EQ(TextOf(window, "Layer2TypeCombo1"), "Use BG_Data Pointer");
        Choose(window, "Layer2ScrollCombo1_1", "C");
        Click(window, button);
    }
    // The C replaces the high digit of the first byte. The second byte keeps its 4, while its low
    // digit goes from F to 1, the same as in the first byte.
    EXPECT_EQ(ChangesOfSaveRoom(), At(kSmallState + 12, "C1 41"));
}

TEST_F(MiscForm1Test, WritesTheTestRoomOptionsWithinTheirLimits) {
    // The options start at byte 59, so the EE at byte 58 shows whether the write spilled over in
    // front of them.
    Bytes file(59, 0xEE);
    Append(file, HexBytes("00 00 00 00 05 00 00 00 00 00 14 00 00 01 01 00 FF FF 00 00 77 77"));
    WriteFile(Folder().SettingsPath(), file);
    {
        MiscForm1 window(Doc(), MiscFormMode::TestRoomOptions);
        Show(window);
        Type(window, "TestRoomOptionsText1_0", "0100");
        Click(window, "TestRoomOptionsCheck1_0");
        Click(window, "MiscCancelCommand1_1");
        EXPECT_TRUE(ReadFile(Folder().SettingsPath()) == file);
    }
    MiscForm1 window(Doc(), MiscFormMode::TestRoomOptions);
    Show(window);
    // Only FF FF reads as Yes. The first option holds 01 00, which shows as No and is saved as 00
    // 00.
    EXPECT_EQ(Texts(window, "TestRoomOptionsCheck1", 3), "No Yes No");
    // The boxes take hex numbers: 1000 is cut to 400, which is 90 01 in the file, and 33, or 51,
    // is cut to 50. The first box is left at 0 and is raised to 99.
    Type(window, "TestRoomOptionsText1_1", "1000");
    Type(window, "TestRoomOptionsText1_4", "33");
    for (const char* name : {"EquipmentCheck1_10", "BeamCheck1_2", "BeamCheck1_3", "BeamCheck1_4",
                             "TestRoomOptionsCheck1_1", "TestRoomOptionsCheck1_2"}) {
        Click(window, name);
    }
    EXPECT_EQ(Find(window, "BeamCheck1_2").palette().window().color(), QColor(255, 20, 20));
    EXPECT_TRUE(Find(window, "TestRoomOptionsLabel1").isVisible());
    EXPECT_EQ(TextOf(window, "TestRoomOptionsLabel1"), "Enable debug mode.");
    Click(window, "MiscSaveCommand1_1");

    const Bytes saved = ReadFile(Folder().SettingsPath());
    // Unknown bits are dropped: the equipment word 0014 loses 0010 and gains 8000 from the click,
    // and the beam word 0100 becomes 100C from three clicks.
    EXPECT_EQ(HexText(ByteSpan(saved).subspan(58, 23)),
              "EE 63 00 90 01 05 00 00 00 32 00 04 80 0C 10 00 00 00 00 FF FF 00 00");
}

TEST_F(MiscForm1Test, StoresTheSrmFolderAtOnce) {
    MakeFolder(Path(".emulator/saves"));
    Doc().EditPreferences([&](Settings& settings) { settings.SrmFolder = Path(".emulator/saves"); });
    const Bytes settings = ReadFileIfPresent(Folder().SettingsPath());
    {
        MiscForm1 window(Doc(), MiscFormMode::SrmDirectory);
        Show(window);
        // The list needs the focus for the key to reach it. Up goes from the first child to its
        // parent, so saves becomes .emulator.
        Find(window, "Dir1").setFocus();
        PressKey(window, Qt::Key_Up);
        Click(window, "MiscCancelCommand1_3");
        EXPECT_TRUE(ReadFileIfPresent(Folder().SettingsPath()) == settings);
        EXPECT_EQ(Doc().Preferences().SrmFolder, Path(".emulator/saves"));
    }
    MiscForm1 window(Doc(), MiscFormMode::SrmDirectory);
    Show(window);
    EXPECT_EQ(TextOf(window, "Dir1"), "saves");
    Find(window, "Dir1").setFocus();
    PressKey(window, Qt::Key_Up);
    Click(window, "MiscSaveCommand1_3");
    EXPECT_EQ(Doc().Preferences().SrmFolder, Path(".emulator"));
    // The folder has to be both in the preferences in use and in the settings read back from disk.
    EXPECT_EQ(Doc().StoredSettings().LoadSettings().SrmFolder, Path(".emulator"));
}

TEST_F(MiscForm1Test, TheFolderListShowsAFullFolderWholeAndTheChosenFolderInSight) {
    // Like the system's temporary folder: far more entries than the list can show, most of them files.
    const QString emulator = Path("emulator");
    // The numbers are padded to three digits, so d150 sorts into the middle, with plenty of rows
    // on either side.
    for (int i = 0; i < 300; ++i) MakeFolder(emulator + QString("/d%1").arg(i, 3, 10, QChar('0')));
    for (int i = 0; i < 1500; ++i)
        QFile(emulator + QString("/f%1").arg(i, 4, 10, QChar('0'))).open(QIODevice::WriteOnly);
    MakeFolder(emulator + "/d150/saves");
    Doc().EditPreferences([&](Settings& settings) { settings.SrmFolder = emulator + "/d150/saves"; });

    MiscForm1 window(Doc(), MiscFormMode::SrmDirectory);
    auto& tree = Find<QTreeView>(window, "Dir1");
    const auto& folders = dynamic_cast<const QFileSystemModel&>(*tree.model());
    // QFileSystemModel loads folders in the background, so the spy has to listen before the window
    // is shown or it could miss the signal.
    QSignalSpy loaded(&folders, &QFileSystemModel::directoryLoaded);
    Show(window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.contains({emulator}); }));
    // The 1500 files are left out, and none of the 300 folders is missing.
    EXPECT_EQ(folders.rowCount(folders.index(emulator)), 300);

    EXPECT_EQ(TextOf(window, "Dir1"), "saves");
    // Its row stands among the folders around it, with a row of them above and below, and stays there
    // once the list has settled.
    const auto in_sight = [&] {
        const QRect row = tree.visualRect(tree.currentIndex());
        return row.top() >= row.height() && row.bottom() + row.height() <= tree.viewport()->rect().bottom();
    };
    EXPECT_TRUE(QTest::qWaitFor(in_sight));
    QTest::qWait(100);
    EXPECT_TRUE(in_sight()) << tree.visualRect(tree.currentIndex()).top();
}

TEST_F(MiscForm1Test, ThePageWithoutAFunctionOnlyCloses) {
    MiscForm1 window(Doc(), MiscFormMode::TileProperties);
    EXPECT_THAT(User().TakeTexts(), ElementsAre("BRICK ROAD"));
    Show(window);
    Click(window, "MiscSaveCommand1_2");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MiscForm1Test, TheQuickBoxClosesAtItsSecondDigit) {
    // The digit passed in is the high one, so 7 and then A give 7A, while G is ignored. Return
    // with a single digit yields no value, and Escape closes the box empty.
    const std::tuple<std::optional<int>, std::vector<Qt::Key>, std::optional<BTSValue>> cases[] = {
        {7, {Qt::Key_G, Qt::Key_A}, 0x7A},
        {std::nullopt, {Qt::Key_C, Qt::Key_0}, 0xC0},
        {7, {Qt::Key_Return, Qt::Key_Escape}, std::nullopt},
    };
    for (const auto& [digit, keys, expected] : cases) {
        std::optional<BTSValue> value;
        WithWindow(
            "MiscForm1",
            [&] {
                // Returns only once the box has closed, so the keys have to be pressed from the
                // second function.
                value = AskForBTS(Doc(), digit, {120, 80});
            },
            [&](QWidget& box) {
                Show(box);
                EXPECT_EQ(box.pos(), QPoint(120, 80));
                for (const Qt::Key key : keys) PressKey(box, key);
                EXPECT_FALSE(box.isVisible());
            });
        EXPECT_EQ(value, expected);
    }
}

TEST_F(RoomDialogTest, NoEditorOpensOnARoomThatDidNotLoad) {
    // The image ends where the room begins. OpenRoom itself does not throw; the failure shows when
    // an editor is built.
    CutImageAt(sample::kSmallRoom);
    Doc().OpenRoom(sample::kSmallRoom);
    EXPECT_THROW(RoomHeader1{Doc()}, Error);
    EXPECT_THROW(States1{Doc()}, Error);
    EXPECT_THROW(DoorForm1(Doc(), 0), Error);
    EXPECT_THROW(AddSubtractEP{Doc()}, Error);
    EXPECT_THROW(FX1_1{Doc()}, Error);
    EXPECT_THROW(RoomVar1{Doc()}, Error);
    EXPECT_THROW(MiscForm1(Doc(), MiscFormMode::Layer2Scrolling), Error);
}

}  // namespace
}  // namespace telvo
