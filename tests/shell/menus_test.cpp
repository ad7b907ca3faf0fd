/*
 * Works the main window's menus by click, key and mouse move, then compares the result with the
 * document, the tick marks and the texts shown to the scripted user. Commands change the document
 * or ask the user; the marks are read back from the menu's actions by object name, so a mark that
 * lags behind the document fails a test. Answers are queued before the click that needs them,
 * because the command asks while the click is still being handled.
 */
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "shell/shell_test.h"
#include "shell/title_strip.h"
#include "support/sample_rooms.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenusTest : public ShellTest {
protected:
    /// The names of the checked items of a menu.
    QString Checked(const QString& menu) {
        // Names come in menu order with one space between them, so a single string comparison
        // checks which items are ticked and that no other is. A menu without ticks gives an empty
        // string.
        QStringList names;
        for (const QAction* item : Window().Menu().Menu(menu).actions()) {
            if (item->isChecked()) names << item->objectName();
        }
        return names.join(' ');
    }
};

/// The names of the items under a menu that can be clicked and run nothing.
QStringList IdleItems(const QMenu& menu) {
    QStringList names;
    for (QAction* item : menu.actions()) {
        if (item->menu()) {
            names << IdleItems(*item->menu());
        } else if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
            // The menu listens to its items as well.
            item->disconnect(&menu);
            // The call returns false when there was no connection to cut, which is how an item
            // without a command shows itself. The check uses the connections up: the items it
            // tested run nothing afterwards, and a second call would name them all.
            if (!QObject::disconnect(item, &QAction::triggered, nullptr, nullptr))
                names << item->objectName();
        }
    }
    return names;
}

TEST_F(MenusTest, EveryItemOfTheMenuBarHasACommand) {
    // An item without a command is planted, so the test also proves that IdleItems can find one;
    // an empty result would fail.
    Window().Menu().Menu("mnuHelp").addAction("Idle")->setObjectName("mnuIdle");
    QStringList idle;
    for (const char* menu : kMenuBar) idle << IdleItems(Window().Menu().Menu(menu));
    EXPECT_EQ(idle, QStringList("mnuIdle"));
}

TEST_F(MenusTest, AnyButtonDropsTheMenuUnderItsLabel) {
    QWidget& label = Find(Window(), "MenuLabel_3");
    Click(label, {5, 5}, {Qt::RightButton});
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->objectName(), "mnuTools");
    EXPECT_EQ(menu->pos(), label.mapToGlobal(QPoint(0, 16)));
    menu->close();
}

TEST_F(MenusTest, OnlyTheLabelUnderTheMouseIsLit) {
    const auto is_lit = [&](const char* label) {
        return Find(Window(), label).grab().toImage().pixelColor(0, 0) == Qt::black;
    };
    MoveMouse(Find(Window(), "MenuLabel_1"), {5, 5});
    MoveMouse(Find(Window(), "MenuLabel_2"), {5, 5});
    EXPECT_FALSE(is_lit("MenuLabel_1"));
    EXPECT_TRUE(is_lit("MenuLabel_2"));
    ClickMenu("mnuShowAll");
    EXPECT_FALSE(is_lit("MenuLabel_2"));
}

TEST_F(MenusTest, EachViewItemTogglesItsOwnOption) {
    const std::pair<const char*, bool ViewOptions::*> cases[] = {
        {"mnuLayer1", &ViewOptions::ShowLayer1},
        {"mnuLayer2", &ViewOptions::ShowLayer2},
        {"mnuGrid", &ViewOptions::ShowBTS},
        {"mnuViewPLM", &ViewOptions::ShowPLMs},
        {"mnuEnemies", &ViewOptions::ShowEnemies},
        {"mnuTransparentBTS", &ViewOptions::TransparentBTS},
        {"mnuShowScrollAreas", &ViewOptions::ShowScrollAreas},
        {"mnuDrawPLMBox", &ViewOptions::BoxAroundPLMs},
    };
    for (const auto& [item, flag] : cases) {
        // The copy holds the whole set of options with one flag flipped, so an item that also
        // touches another option fails the comparison. Flips add up from case to case, as nothing
        // resets the view in between.
        ViewOptions expected = Doc().View();
        expected.*flag = !(expected.*flag);
        ClickMenu(item);
        EXPECT_EQ(Doc().View(), expected) << item;
        EXPECT_EQ(Item(item).isChecked(), expected.*flag) << item;
    }
    ClickMenu("mnuShowAll");
    EXPECT_EQ(Checked("mnuPreferencesView"), "mnuLayer1 mnuLayer2 mnuGrid mnuViewPLM mnuEnemies");
    EXPECT_EQ(Checked("mnuViewOptions"), "mnuTransparentBTS mnuDrawPLMBox");
}

TEST_F(MenusTest, FunctionKeysActOnceOnReleaseWhereverTheFocusIs) {
    Find(Window(), "mdbCombo").setFocus();
    // A combo box opens its list at F4, so the key goes to the window while mdbCombo has the
    // focus. The option must still be unchanged here and flip at the release.
    QTest::keyPress(Window().windowHandle(), Qt::Key_F4);
    EXPECT_TRUE(Doc().View().ShowPLMs);
    EXPECT_FALSE(QApplication::activePopupWidget()) << "The list took F4 for itself";
    QTest::keyRelease(Window().windowHandle(), Qt::Key_F4);
    EXPECT_EQ(Checked("mnuPreferencesView"), "mnuLayer1 mnuLayer2 mnuGrid mnuEnemies");

    // Layer 1, Layer 2, grid and enemies are on at this point; F1, F3 and F5 take away the first,
    // third and fourth, which leaves mnuLayer2.
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F3, Qt::Key_F5}) PressKey(Window(), key);
    EXPECT_EQ(Checked("mnuPreferencesView"), "mnuLayer2");
    // F6 has to bring all five back, since F2 then removes Layer 2 and the other four are
    // expected.
    PressKey(Window(), Qt::Key_F6);
    PressKey(Window(), Qt::Key_F2);
    EXPECT_EQ(Checked("mnuPreferencesView"), "mnuLayer1 mnuGrid mnuViewPLM mnuEnemies");
}

TEST_F(MenusTest, PrintScreenAsksForASnapshotOnlyWithAModifier) {
    int snapshots = 0;
    Window().Bind("mnuLevelToBitmap_0", [&] { ++snapshots; });
    PressKey(Window(), Qt::Key_Print);
    EXPECT_EQ(snapshots, 0);
    PressKey(Window(), Qt::Key_Print, Qt::ShiftModifier);
    EXPECT_EQ(snapshots, 1);
}

TEST_F(MenusTest, AGroupKeepsExactlyOneMark) {
    ClickMenu("mnuPaletteType_2");
    // The second click hits an item that is already ticked, and must not clear it and leave the
    // group without a mark.
    ClickMenu("mnuPaletteType_2");
    EXPECT_EQ(Checked("mnuPreferencesPalettes"), "mnuPaletteType_2");

    ClickMenu("mnuLightBulb_1");
    EXPECT_EQ(Doc().View().Light, Brightness::Bright);
    // This change bypasses the menu, so the mark can move only if the menu follows the document.
    Doc().EditView([](ViewOptions& view) { view.Light = Brightness::Blazing; });
    EXPECT_EQ(Checked("mnuBrightness"), "mnuLightBulb_2");
}

TEST_F(MenusTest, AnotherTileSizeKeepsUnsavedEditsAndLeavesTheScrollEditor) {
    ClickMenu("mnuScrollEditor");
    EXPECT_TRUE(Find(Window(), "Picture3").isVisible());
    EXPECT_FALSE(Find(Window(), "Picture1").isVisible());
    EXPECT_EQ(Checked("mnuTileSize"), "mnuTileSizes_16");

    Doc().EditRoom([](Room& room) { room.Level.BTSBytes[5] = 0x77; });
    ClickMenu("mnuTileSizes_24");
    // The room is 9 by 5 screens of 16 by 16 blocks, so at 24 pixels a block the picture is 3456
    // by 1920.
    EXPECT_EQ(Find(Window(), "Picture2").size(), QSize(9, 5) * 16 * 24);
    EXPECT_EQ(Checked("mnuTileSize"), "mnuTileSizes_24");
    EXPECT_EQ(Checked("mnuTools"), "");
    EXPECT_TRUE(Find(Window(), "Picture1").isVisible());
    EXPECT_EQ(Doc().CurrentRoom().Level.BTSBytes[5], 0x77);
}

TEST_F(MenusTest, Layer2IsRemovedOnlyAfterOkAndComesBackEmpty) {
    // This is a reference into the open room and shows later edits, while the next line takes a
    // copy to compare with.
    const LevelData& level = Doc().CurrentRoom().Level;
    const auto stored = level.Layer2Tiles;
    User().WillAnswer(Answer::Cancel);
    ClickMenu("mnuAddLayer2_1");
    ClickMenu("mnuAddLayer2_0");
    // Two clicks give one text: removal asks, and adding a layer that still exists neither asks
    // nor empties it.
    EXPECT_THAT(User().TakeTexts(), ElementsAre("Warning! Existing Layer 2 data will be forgotten!"));
    EXPECT_EQ(level.Layer2Tiles, stored);

    User().WillAnswer(Answer::Ok);
    ClickMenu("mnuAddLayer2_1");
    EXPECT_THAT(level.Layer2Tiles, IsEmpty());
    ClickMenu("mnuAddLayer2_0");
    // Value-initialised words are zero: 9 * 5 * 256 = 11520 empty blocks, not the ones removed
    // before.
    EXPECT_EQ(level.Layer2Tiles, std::vector<BlockWord>(9 * 5 * 256));
    EXPECT_EQ(Changes(), "");
}

TEST_F(MenusTest, AboutNamesTheVersion) {
    ClickMenu("mnuAbout");
    ClickMenu("mnuContact");
    const QStringList texts = User().TakeTexts();
    // A fatal check, because the lines below index both texts.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith("TELVO version 1.00\n"));
    EXPECT_TRUE(texts[1].contains("maintainers"));
}

}  // namespace
}  // namespace telvo
