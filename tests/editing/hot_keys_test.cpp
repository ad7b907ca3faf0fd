#include <QTest>
#include <QTimer>

#include "editing/hot_keys_form1.h"
#include "level_editor_test.h"

namespace telvo {
namespace {

using HotKeysTest = LevelEditorTest;

TEST_F(HotKeysTest, ArrowsFlipAndEqualsRetypesTheBlockUnderTheMouse) {
    OpenBlank(sample::kSmallRoom);
    Put({1, 1}, 0x1123, 0x45);
    Put({2, 1}, 0x9123, 0x01);
    room_.PressKey({1, 1}, Qt::Key_Right);
    room_.PressKey({1, 1}, Qt::Key_Up);
    room_.PressKey({2, 1}, Qt::Key_Down);
    Slide(window_, "VScroll1", 11);
    room_.PressKey({3, 1}, Qt::Key_Equal, Qt::ShiftModifier);
    EXPECT_EQ(Blocks(Saved()), "1,1=1D23/85 2,1=9923/01 3,1=B000/00");

    room_.PressKey({1, 1}, Qt::Key_A);
    EXPECT_EQ(User().TakeTexts(), QStringList{"Tile Number = $0011\nTile Data = $1D23\nBTS Value = $85"});
    room_.Hover({2, 1}, Qt::ShiftModifier);
    EXPECT_EQ(status_, "Map Tile Number = $12");
}

TEST_F(HotKeysTest, KeysAskForTheWindowsOfOthers) {
    OpenBlank(sample::kRoomWithLayer2);
    Put({7, 1}, 0x9000);
    QStringList asked;
    const auto note = [&](const char* what, int value) { asked << QString("%1 %2").arg(what).arg(value); };
    QObject::connect(&editor_, &LevelEditor::DoorEditorRequested, [&](int block) { note("door", block); });
    QObject::connect(&editor_, &LevelEditor::TestRunRequested, [&](int block) { note("run", block); });
    QObject::connect(&editor_, &LevelEditor::CloneDoorRequested, [&](QPoint at) { note("clone", at.x()); });
    QObject::connect(&editor_, &LevelEditor::QuickBTSRequested, [&](int block, std::optional<int> digit) {
        note("bts", digit.value_or(-1));
        editor_.SetBTS(block, 0x5A);
    });

    for (const QPoint cell : {QPoint(7, 7), QPoint(7, 1)}) room_.PressKey(cell, Qt::Key_D);
    for (const QPoint cell : {QPoint(7, 7), QPoint(15, 7), QPoint(3, 16)}) room_.PressKey(cell, Qt::Key_C);
    room_.PressKey({2, 1}, Qt::Key_E);
    room_.PressKey({1, 2}, Qt::Key_5, Qt::KeypadModifier);
    room_.PressKey({1, 2}, Qt::Key_NumberSign, Qt::ShiftModifier);

    EXPECT_EQ(asked.join(", "), "door 39, clone 15, clone 3, run 34, bts 5, bts -1");
    EXPECT_EQ(Blocks(TheRoom()), "7,1=9000/00 1,2=0000/5A");
}

TEST_F(HotKeysTest, WithCtrlOrAltAKeyOfTheRowOfDigitsIsItsDigitOnEveryLayout) {
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "The codes of the keys are those of X and Wayland";
#endif
    // X's codes of the keys "1", "3", "7", "0" and "-" of the row of digits, and of the German "#".
    constexpr quint32 k1 = 10, k3 = 12, k7 = 16, k0 = 19, kMinus = 20, kGermanNumberSign = 51;
    constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const std::pair<SystemKey, QString> cases[] = {
        {{Qt::Key_NumberSign, kCtrlShift, k3, "#"}, "3"},          // US
        {{Qt::Key_section, kCtrlShift, k3, "§"}, "3"},             // German
        {{Qt::Key_QuoteDbl, Qt::ControlModifier, k3, "\""}, "3"},  // French, whose digits need Shift
        {{Qt::Key_Exclam, kCtrlShift, k1, "!"}, "1"},
        {{Qt::Key_ParenRight, kCtrlShift, k0, ")"}, "0"},
        {{Qt::Key_NumberSign, Qt::AltModifier | Qt::ShiftModifier, k3, "#"}, "3"},
        {{Qt::Key_section, Qt::AltModifier | Qt::ShiftModifier, k3, "§"}, "3"},
        {{Qt::Key_NumberSign, Qt::ShiftModifier, k3, "#"}, "empty"},
        {{Qt::Key_NumberSign, Qt::NoModifier, kGermanNumberSign, "#"}, "empty"},
        {{Qt::Key_NumberSign, Qt::ControlModifier, kGermanNumberSign, "#"}, "empty"},
        {{Qt::Key_section, Qt::ShiftModifier, k3, "§"}, "none"},
        {{Qt::Key_Underscore, kCtrlShift, kMinus, "_"}, "none"},
        // German AltGr+7, on a system that reports AltGr as Ctrl+Alt
        {{Qt::Key_BraceLeft, Qt::ControlModifier | Qt::AltModifier, k7, "{"}, "none"},
    };
    OpenBlank(sample::kSmallRoom);
    for (const auto& [key, expected] : cases) {
        QString asked = "none";
        const auto connection = QObject::connect(
            &editor_, &LevelEditor::QuickBTSRequested,
            [&](int, std::optional<int> digit) { asked = digit ? QString::number(*digit) : "empty"; });
        room_.Hover({2, 2});
        PressKey(window_, key);
        QObject::disconnect(connection);
        EXPECT_EQ(asked, expected) << key.Text.toStdString();
    }
}

TEST_F(HotKeysTest, DoorKeysNeedADoorThatTheRoomHas) {
    Doc().OpenRoom(sample::kSmallRoom);
    Put({5, 5}, 0x9000, 0x30);
    room_.PressKey({5, 5}, Qt::Key_L);
    room_.PressKey({5, 5}, Qt::Key_Return);
    EXPECT_EQ(Doc().Kept().StationDoorOffset, 0);
    EXPECT_EQ(User().TakeTexts(), QStringList{"Door points to an unrecognized RoomID."});

    Put({6, 5}, 0x9000, 0x01);
    room_.PressKey({6, 5}, Qt::Key_L);
    EXPECT_EQ(Doc().Kept().StationDoorOffset, TheRoom().RoomDoors[1].Offset);
    room_.PressKey({15, 7}, Qt::Key_Return);
    EXPECT_EQ(TheRoom().Id, 0x7957D);
}

TEST_F(HotKeysTest, BrightnessStopsAtBothEnds) {
    Doc().OpenRoom(sample::kSmallRoom);
    room_.PressKey({1, 1}, Qt::Key_PageDown);
    EXPECT_EQ(Doc().View().Light, Brightness::Normal);
    for (int press = 0; press < 3; ++press) room_.PressKey({1, 1}, Qt::Key_PageUp);
    EXPECT_EQ(Doc().View().Light, Brightness::Blazing);
}

TEST_F(HotKeysTest, ZoomKeepsEditsAndTheRelativePosition) {
    OpenBlank(sample::kFirstRoom);
    Put({60, 30}, 0x8001);
    ScrollTo({56, 48});
    room_.PressKey({60, 50}, Qt::Key_Z);
    EXPECT_EQ(Doc().View().TileSize, 20);
    EXPECT_EQ(Scrolled(), QPoint(60, 55));
    EXPECT_EQ(room_.View().geometry(), QRect(-1200, -1100, 2880, 1600));

    // The mouse has not moved, and now lies over another block.
    PressKey(window_, Qt::Key_Left);
    for (int press = 0; press < 5; ++press) PressKey(window_, Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(Doc().View().TileSize, 4);
    editor_.SetTileSize(32);
    EXPECT_EQ(Scrolled(), QPoint(0, 0));
    EXPECT_EQ(Blocks(TheRoom()), "60,30=8001/00 63,57=0400/00");
}

TEST_F(HotKeysTest, ViewStartsAtTheEntryScreenAsFarAsItScrolls) {
    Doc().OpenRoom(sample::kFirstRoom, {3, 4});
    EXPECT_EQ(room_.View().pos(), QPoint(-768, -768));
    Doc().OpenState({}, std::nullopt);
    EXPECT_EQ(Scrolled(), QPoint(48, 48));
    Doc().OpenRoom(sample::kSmallRoom, {1, 1});
    EXPECT_EQ(room_.View().pos(), QPoint(0, 0));
}

TEST_F(HotKeysTest, MiddleButtonScrollsTowardsTheMouseUntilItsRelease) {
    OpenBlank(sample::kFirstRoom);
    QWidget& panel = *editor_.FakeFrame1();
    PressMouse(panel, {264, 264}, {Qt::MiddleButton});
    MoveMouse(panel, {264 + 50, 264 + 49});
    EXPECT_EQ(Find(window_, "WheelScrollerImage1").geometry(), QRect(224, 224, 64, 64));
    EXPECT_TRUE(Find(window_, "WheelScrollerImage1").isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Scrolled().x() >= 2; }));
    ReleaseMouse(panel, {264 + 50, 264 + 49}, {Qt::MiddleButton});

    const int reached = Scrolled().x();
    QTest::qWait(40);
    EXPECT_EQ(Scrolled(), QPoint(reached, 0));
    EXPECT_FALSE(Find(window_, "WheelScrollerImage1").isVisible());
}

TEST_F(HotKeysTest, BuddyComesWithMAndItsTimerRestsWhileItIsAway) {
    Doc().OpenRoom(sample::kSmallRoom);
    const auto& timer = Find<QTimer>(window_, "SystemTimer1");
    const QWidget& buddy = Find(window_, "MetroidImage1");
    EXPECT_FALSE(timer.isActive());

    room_.PressKey({4, 4}, Qt::Key_M);
    EXPECT_EQ(status_, "<<<Metroid Mousing>>>");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !buddy.visibleRegion().isEmpty(); }));
    PressKey(window_, Qt::Key_M);
    EXPECT_EQ(status_, "<<<Metroid Hunting>>>");
    PressKey(window_, Qt::Key_M);
    EXPECT_EQ(status_, "<<<Metroid Away>>>");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.isActive(); }));
    EXPECT_TRUE(buddy.visibleRegion().isEmpty());
}

TEST_F(HotKeysTest, HelpScreenDescribesTheKeyThatIsClicked) {
    HotKeysForm1 form(Doc());
    Show(form);
    Click(form, "Text1_1");
    EXPECT_EQ(TextOf(form, "HotKeyDescriptionLabel1"), "Opens the Door Editor if you're on a door tile.");
    auto& bar = Find<QScrollBar>(form, "HotKeyVScroll1");
    bar.setValue(bar.maximum());
    Click(form, "Text1_19");
    EXPECT_EQ(TextOf(form, "HotKeyDescriptionLabel1"), "Enters whatever room the mouse is over.");
}

}  // namespace
}  // namespace telvo
