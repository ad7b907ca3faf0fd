/*
 * Moves between rooms through the room list, the state list, the back button and the favorites
 * menu, and checks that the lists keep naming what the document has open. Several tests restart
 * the program after changing its files, to see what is kept and how a missing or damaged entry is
 * reported. The scripted user records each text until it is taken, so tests that compare messages
 * first discard those left by their own preparations.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMenu>

#include "base/files.h"
#include "shell/shell_test.h"
#include "support/sample_rooms.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NavigationTest : public ShellTest {
protected:
    /// The open room, which the room list must name too.
    RoomId OpenRoom() {
        // A mismatch is recorded without stopping the test, and the document's room is returned
        // either way.
        EXPECT_EQ(TextOf(Window(), "mdbCombo"), RoomIdText(Doc().CurrentRoom().Id));
        return Doc().CurrentRoom().Id;
    }

    void ClickFavorites(const QString& item) {
        Click(Window(), "BrowserButtons1_1");
        ClickPopUp(item);
    }

    // The room becomes the open one as a side effect, and must not be a favorite yet, since item 0
    // adds and item 1 removes. The name is queued before the click that asks for it.
    void AddFavorite(RoomId room, const QString& name) {
        ChooseRoom(room);
        User().WillType(name);
        ClickFavorites("mnuToggleFavorite_0");
    }

    QStringList FavoritesMenu() {
        Click(Window(), "BrowserButtons1_1");
        auto& menu = Find<QMenu>(Window(), "mnuFavorites");
        QStringList captions;
        for (const QAction* item : menu.actions()) captions << item->text();
        // The menu is closed again so that the next click reaches the window and not an open
        // popup.
        menu.close();
        return captions;
    }

    bool HeartIsFull() {
        // QIcon has no equality operator, so both icons are drawn at the same size and their
        // pixels compared.
        const QIcon heart = Find<QAbstractButton>(Window(), "BrowserButtons1_1").icon();
        return heart.pixmap(32).toImage() == QIcon(":/ui/heart_full.png").pixmap(32).toImage();
    }
};

TEST_F(NavigationTest, BackAlternatesBetweenTheLastTwoRooms) {
    EXPECT_EQ(OpenRoom(), sample::kFirstRoom);
    EXPECT_FALSE(Find(Window(), "BrowserButtons1_2").isEnabled());
    ChooseRoom(sample::kSmallRoom);
    Doc().OpenRoom(sample::kRoomWithLayer2);  // As a door does.
    // Choosing the room that is already open must not count as a move; otherwise the first step
    // back would lead to this same room.
    ChooseRoom(sample::kRoomWithLayer2);

    Click(Window(), "BrowserButtons1_2");
    EXPECT_EQ(OpenRoom(), sample::kSmallRoom);
    Click(Window(), "BrowserButtons1_2");
    EXPECT_EQ(OpenRoom(), sample::kRoomWithLayer2);
}

TEST_F(NavigationTest, ChoosingTheOpenRoomAgainDropsItsEdits) {
    // A copy, since the room in the document is about to change.
    const Room loaded = Doc().CurrentRoom();
    Doc().EditRoom([](Room& room) { room.EnemyPopulation.clear(); });
    ChooseRoom(sample::kFirstRoom);
    EXPECT_TRUE(Doc().CurrentRoom() == loaded);
}

TEST_F(NavigationTest, TheStateListNamesTheOpenStateOfEveryRoom) {
    EXPECT_EQ(TextOf(Window(), "TestCodeList1"), "E5E6 = STANDARD 1");
    EXPECT_EQ(Find<QComboBox>(Window(), "TestCodeList1").count(), 4);
    Choose(Window(), "TestCodeList1", 2);
    EXPECT_EQ(Doc().CurrentRoom().Choice, (StateChoice{TestCode::Events, 2}));
    EXPECT_EQ(TextOf(Window(), "TestCodeList1"), "E612 = Events 2");

    ChooseRoom(sample::kSmallRoom);
    EXPECT_TRUE(Find(Window(), "TestCodeList1").isVisible());
    // A room with a single state still gets a visible list, with that state as its one entry.
    EXPECT_EQ(Find<QComboBox>(Window(), "TestCodeList1").count(), 1);
    EXPECT_EQ(TextOf(Window(), "TestCodeList1"), "E5E6 = STANDARD 1");
}

TEST_F(NavigationTest, TheListsGoBackToWhatIsOpenWhenTheImageIsGone) {
    const QString graphic_set = TextOf(Window(), "StateGraphicSetCombo1");
    // The image goes away after its room was read, so the open room is intact while anything that
    // needs the file again fails.
    QFile::remove(ImagePath());
    ChooseRoom(sample::kSmallRoom);
    Choose(Window(), "TestCodeList1", 0);
    Click(Window(), "Option1_2");
    Choose(Window(), "StateGraphicSetCombo1", "20");

    // Three messages for three failed choices; the click on Option1_2 adds none.
    EXPECT_EQ(User().TakeTexts().size(), 3);
    EXPECT_EQ(OpenRoom(), sample::kFirstRoom);
    EXPECT_EQ(TextOf(Window(), "TestCodeList1"), "E5E6 = STANDARD 1");
    EXPECT_EQ(TextOf(Window(), "StateGraphicSetCombo1"), graphic_set);
}

TEST_F(NavigationTest, ARoomThatCannotBeReadIsReportedAndCannotBeSaved) {
    // The test code follows the 11 bytes of the room header, low byte first, so 34 12 reads as
    // 1234.
    Patch(sample::kSmallRoom + 11, "34 12");
    ChooseRoom(sample::kSmallRoom);
    EXPECT_THAT(User().TakeTexts(), ElementsAre("TestCode = 1234"));
    // The unreadable room still becomes the open one, which is why saving has to be refused
    // separately.
    EXPECT_EQ(OpenRoom(), sample::kSmallRoom);
    ClickMenu("mnuSaveRoom");
    EXPECT_EQ(Changes(), "");
}

TEST_F(NavigationTest, FavoritesAreAddedOpenedRemovedAndKept) {
    // No value stands for a name prompt that was cancelled, and then no favorite may be added.
    User().WillType(std::nullopt);
    ClickFavorites("mnuToggleFavorite_0");
    EXPECT_FALSE(HeartIsFull());

    AddFavorite(sample::kSmallRoom, "Small");
    AddFavorite(sample::kLargestRoom, "Up & down");
    EXPECT_TRUE(HeartIsFull());
    // The empty caption is the separator. Qt takes a single & in a caption as the mark of an
    // access key, so the name's own & has to be doubled.
    EXPECT_THAT(FavoritesMenu(), ElementsAre("Remove Favorite", "", "Small", "Up && down"));

    ClickFavorites("mnuFavoriteList_0");
    EXPECT_EQ(OpenRoom(), sample::kSmallRoom);
    ClickFavorites("mnuToggleFavorite_1");
    EXPECT_FALSE(HeartIsFull());

    StartAgain();
    EXPECT_THAT(FavoritesMenu(), ElementsAre("Add Favorite", "", "Up && down"));
    // Entries are numbered by position: with "Small" removed, "Up & down" has moved from 1 to 0.
    ClickFavorites("mnuFavoriteList_0");
    EXPECT_EQ(OpenRoom(), sample::kLargestRoom);
    EXPECT_TRUE(HeartIsFull());
}

TEST_F(NavigationTest, ARoomThatLeftTheListGetsAMessage) {
    AddFavorite(sample::kSmallRoom, "Small");
    User().TakeTexts();
    // The new list holds two rooms and lacks 795A8, which is both the last open room and the
    // favorite.
    StartAgain([&] { WriteScratchFile(Folder().File("mdb.txt"), ToBytes("7A408\r\n791F8")); });
    EXPECT_EQ(OpenRoom(), 0x7A408);
    ClickFavorites("mnuFavoriteList_0");
    EXPECT_EQ(OpenRoom(), 0x7A408);
    // The same text twice: once at the start, where the first listed room opens instead, and once
    // for the click.
    EXPECT_EQ(User().TakeTexts(), QStringList(2, "Room 795A8 is not in the room list."));
}

TEST_F(NavigationTest, ADamagedRoomIdIsNamedAsItIsStoredAndKept) {
    AddFavorite(sample::kSmallRoom, "Small");
    AddFavorite(sample::kFirstRoom, "First");
    User().TakeTexts();
    StartAgain([&] {
        // The settings hold a room id as five characters: the last room at 12, the first favorite
        // at 955 and the second at 1000, 45 bytes further on. Two favorites were added above so
        // that both places exist.
        Bytes file = ReadFile(Folder().SettingsPath());
        std::ranges::copy(HexBytes("37 39 01 41 38"), file.begin() + 12);
        std::ranges::copy(HexBytes("30 30 30 31 5A"), file.begin() + 955);
        std::ranges::fill_n(file.begin() + 1000, 5, 0);
        WriteFile(Folder().SettingsPath(), file);
    });
    EXPECT_THAT(User().TakeTexts(), ElementsAre("Room \"79\\x01A8\" is not in the room list."));
    EXPECT_EQ(OpenRoom(), sample::kFirstRoom);

    ClickFavorites("mnuFavoriteList_0");
    EXPECT_THAT(User().TakeTexts(), ElementsAre("Room \"0001Z\" is not in the room list."));
    EXPECT_EQ(OpenRoom(), sample::kFirstRoom);
    ClickFavorites("mnuFavoriteList_1");
    EXPECT_THAT(User().TakeTexts(),
                ElementsAre("Room \"\\x00\\x00\\x00\\x00\\x00\" is not in the room list."));
    ClickMenu("mnuExit");
    const Bytes stored = ReadFile(Folder().SettingsPath());
    // The damaged id comes back byte for byte, followed by the name "Small"; writing a corrected
    // or empty id would lose what the user had.
    EXPECT_EQ(HexText(ByteSpan(stored).subspan(955, 10)), "30 30 30 31 5A 53 6D 61 6C 6C");
    EXPECT_EQ(HexText(ByteSpan(stored).subspan(1000, 10)), "00 00 00 00 00 46 69 72 73 74");
}

TEST_F(NavigationTest, WithoutARoomTheHintShowsAndNothingCanBeEdited) {
    EXPECT_FALSE(Find(Window(), "newmdbText1").isVisible());
    StartAgain([&] {
        Doc().StoredSettings().SaveSettings({.MostRecentRoom = sample::kSmallRoom});
        // A list with nothing but a line break names no room, so there is none to fall back on.
        WriteScratchFile(Folder().File("mdb.txt"), ToBytes("\r\n"));
    });
    EXPECT_THAT(User().TakeTexts(), ElementsAre("Room 795A8 is not in the room list."));
    EXPECT_TRUE(Find(Window(), "newmdbText1").isVisible());
    EXPECT_FALSE(Find(Window(), "Option1_2").isEnabled());
    EXPECT_FALSE(Find(Window(), "TestCodeList1").isEnabled());
    for (const char* item : {"mnuSaveRoom", "mnuFX1", "mnuLayer1", "mnuPlugins", "mnuOffscreenPLM"}) {
        // ClickMenu throws for an item that cannot be clicked, so the exception is the proof that
        // the item is disabled.
        EXPECT_THROW(ClickMenu(item), std::runtime_error) << item;
    }
    WriteScratchFile(ImagePath() + ".bin", ToBytes("level"));
    ClickMenu("mnuExit");
    EXPECT_FALSE(Window().isVisible());
    EXPECT_THAT(User().TakeTexts(), IsEmpty());
    // No room is named, and the level work file of the image is gone all the same.
    EXPECT_EQ(HexText(ByteSpan(ReadFile(Folder().SettingsPath())).subspan(12, 5)), "00 00 00 00 00");
    EXPECT_FALSE(QFile::exists(ImagePath() + ".bin"));
}

}  // namespace
}  // namespace telvo
