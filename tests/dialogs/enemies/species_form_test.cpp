/*
 * Tests the species window on two kinds of data: the 64-byte species record with its name, which
 * PermanentPropertiesCommand1 writes to the image, and the enemy of the room, which
 * SpeciesCommand2 stores together with the state's list of allowed species. Most tests patch the
 * image or the room first, call Open, work the widgets by name and then compare Changes or the
 * room's enemy. The patches have to come before Open where the window is to show them. Messages
 * pile up in User until they are taken, and answers to questions are queued before the click that
 * asks.
 */
#include "dialogs/enemies/species_form.h"

#include <numeric>

#include "base/error.h"
#include "base/files.h"
#include "base/hex.h"
#include "support/driver.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A species is an address in bank $A0, which begins at 0x100000 in the image: 0x100000 + (0xD07F -
// 0x8000) = 0x10507F.
constexpr PcOffset kShipDna = 0x10507F;   // Species D07F.
constexpr PcOffset kOtherDna = 0x104EBF;  // Species CEBF.
/// $B4:F800.
constexpr PcOffset kFree = sample::kFreeSpaceInBankB4;

/// The window is opened on the first room's first enemy, of species D07F.
class SpeciesFormTest : public EditorTest {
protected:
    SpeciesFormTest() { Doc().OpenRoom(sample::kFirstRoom); }

    SpeciesForm& Open(int enemy = 0) {
        // The new window is built before the old one is destroyed, so the two exist together for a
        // moment. A reference from an earlier Open dangles afterwards.
        form_ = std::make_unique<SpeciesForm>(Doc(), enemy);
        Show(*form_);
        return *form_;
    }

    const EnemyInstance& Enemy() { return Doc().CurrentRoom().EnemyPopulation[0]; }

    // Takes a pointer to member, so that one helper can set whichever word of the enemy a test
    // needs before the window opens.
    void SetEnemy(std::uint16_t EnemyInstance::*field, std::uint16_t value) {
        Doc().EditRoom([&](Room& room) { room.EnemyPopulation[0].*field = value; });
    }

    /// Species CEBF, CEFF, CF3F and so on, with the palettes 1, 2, 3 and so on.
    void AllowSpecies(int count, bool with_end_word = true) {
        std::vector<std::uint16_t> words;
        for (int i = 0; i < count; ++i)
            words.insert(words.end(), {std::uint16_t(0xCEBF + 0x40 * i), std::uint16_t(i + 1)});
        // With 1234 in place of FFFF the list has no end word. The eight bytes of 55 behind it
        // show whether a save writes too far.
        words.push_back(with_end_word ? 0xFFFF : 0x1234);
        Patch(kFree, Encode(words, Bytes(8, 0x55)));
        // The list pointer is an address in bank $B4, so F800 leads to kFree.
        Doc().EditRoom([](Room& room) { room.CurrentState.EnemySetPointer = 0xF800; });
    }

    void DoubleClickRow(const QString& name, int row) {
        auto& list = Find<QListWidget>(*form_, name);
        // visualItemRect is measured in the viewport, so a row outside the visible part must be
        // scrolled in before it can be clicked.
        list.scrollToItem(list.item(row));
        DoubleClick(*list.viewport(), list.visualItemRect(list.item(row)).center());
    }

    int RowCount(const QString& name) { return Find<QListWidget>(*form_, name).count(); }

private:
    std::unique_ptr<SpeciesForm> form_;
};

TEST_F(SpeciesFormTest, OpeningAndSavingWithoutAnEditChangesNothing) {
    Patch(kShipDna + 0x3E, "00 F8");
    // The name holds a zero, a line feed and 9D, which has no character in Windows code page 1252.
    // Saving must still give back the same ten bytes.
    Patch(kFree, "41 00 E9 FF 0A 9D 7F 20 A0 20");
    const Room before = Doc().CurrentRoom();
    SpeciesForm& form = Open();
    EXPECT_EQ(form.windowTitle(), "Species Editor - (Enemy 00)");
    EXPECT_EQ(TextOf(form, "SpeciesList"), "D07F");
    EXPECT_EQ(TextOf(form, "EnemyQuirksText1"), "Ship Top\n");
    Click(form, "PermanentPropertiesCommand1");
    Click(form, "SpeciesCommand2");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Changes(), "");
    EXPECT_TRUE(Doc().CurrentRoom() == before);
    EXPECT_THAT(User().TakeTexts(), IsEmpty());
}

TEST_F(SpeciesFormTest, EveryFieldOfTheRecordLiesAtItsOffset) {
    const struct {
        // Page is the position of HScroll1 that shows the box, Box the number in its name, and
        // Offset and Width its place in the record. The rows cover the 64 bytes without a gap, so
        // the comparison of the whole record at the end leaves no byte out.
        int Page, Box, Offset, Width = 2;
    } fields[] = {
        {0, 2, 0x04},   {0, 3, 0x06},    {0, 4, 0x08},     {0, 5, 0x0A},   {0, 32, 0x0C, 1}, {0, 68, 0x0D, 1},
        {0, 7, 0x0E},   {0, 66, 0x22},   {0, 69, 0x39, 1}, {0, 44, 0x3E},  {1, 101, 0x00},   {1, 1, 0x02},
        {1, 121, 0x14}, {1, 8, 0x36, 3}, {1, 6, 0x3A},     {1, 31, 0x3C},  {2, 0, 0x12},     {2, 125, 0x18},
        {2, 67, 0x1A},  {2, 129, 0x1C},  {2, 131, 0x1E},   {2, 133, 0x20}, {2, 141, 0x28},   {2, 10, 0x30},
        {2, 9, 0x32},   {3, 117, 0x10},  {3, 123, 0x16},   {3, 136, 0x24}, {3, 138, 0x26},   {3, 143, 0x2A},
        {3, 145, 0x2C}, {3, 147, 0x2E},  {3, 153, 0x34},
    };
    // Byte i holds i before, and C0 + i afterwards.
    Bytes before(64), after(64);
    std::iota(before.begin(), before.end(), 0);
    std::iota(after.begin(), after.end(), 0xC0);
    Patch(kShipDna, before);

    SpeciesForm& form = Open();
    Type(form, "EnemyName1", "Ship x");
    for (const auto& field : fields) {
        QString shown, typed;
        for (int i = field.Offset; i < field.Offset + field.Width; ++i) {
            // Values are stored low byte first, so later bytes go in front: the bytes 04 and 05
            // are shown as 0504.
            shown.prepend(PadHex(before[i], 2));
            typed.prepend(PadHex(after[i], 2));
        }
        const QString box = "EnemyStatsText1_" + QString::number(field.Box);
        Slide(form, "HScroll1", field.Page);
        EXPECT_EQ(TextOf(form, box), shown) << field.Box;
        Type(form, box, typed);
    }
    Click(form, "PermanentPropertiesCommand1");
    EXPECT_EQ(BytesAt(kShipDna, 64), HexText(after));
    // The typed bytes FE FF at offset 3E make the name pointer FFFE, which in bank $B4 is 1A7FFE.
    // The six characters are padded with spaces to ten.
    EXPECT_EQ(BytesAt(0x1A7FFE, 10), "53 68 69 70 20 78 20 20 20 20");
}

TEST_F(SpeciesFormTest, ANameIsOneByteForEachCharacterOfTheAnsiCodePage) {
    Patch(kShipDna + 0x3E, "00 F8");
    Patch(kFree, "80 8A 9F 41 E9 20 20 20 20 20");
    SpeciesForm& form = Open();
    EXPECT_EQ(TextOf(form, "EnemyName1"), "€ŠŸAé");

    Type(form, "EnemyName1", "—œ™ÿ");
    Click(form, "PermanentPropertiesCommand1");
    // The new name is one character shorter, so the fifth byte turns from E9 into a space; the
    // five after it were spaces already.
    EXPECT_EQ(Changes(), "1A7800: 97 9C 99 FF 20");

    // Ā shows that a near letter such as A is not put in place of a character that the code page
    // lacks.
    for (const QChar refused : {QChar(u'Ω'), QChar(u'Ā'), QChar(u'‛')}) {
        // A valid edit goes with the bad name, so the empty Changes below proves that the record
        // is not saved without its name.
        Type(form, "EnemyStatsText1_2", "1234");
        Type(form, "EnemyName1", QString("A") + refused + "B");
        Click(form, "PermanentPropertiesCommand1");
        EXPECT_THAT(User().TakeTexts(), ElementsAre(QString("A species name has no byte for \"") + refused +
                                                    "\".\nNothing was saved."));
        EXPECT_EQ(Changes(), "");
    }
}

TEST_F(SpeciesFormTest, ARecordWithoutANameGetsNone) {
    SpeciesForm& form = Open();
    // Patched after the window has read the record, so that the first save has to change both
    // bytes of the name pointer at 1050BD.
    Patch(kShipDna + 0x3E, "FF FF");
    // Neither 0000 nor 00DD reaches 8000, so no name is written anywhere. The second round shows
    // one byte only, because Changes counts from the call before it and the high byte is 00 by
    // then.
    for (const auto& [pointer, change] : {std::pair{"0000", "1050BD: 00 00"}, {"DD", "1050BD: DD"}}) {
        Type(form, "EnemyStatsText1_44", pointer);
        Click(form, "PermanentPropertiesCommand1");
        EXPECT_EQ(Changes(), change);
    }
}

TEST_F(SpeciesFormTest, WhatIsNoSpeciesIsNeitherSavedNorStored) {
    SpeciesForm& form = Open();
    // Both numbers lie below 8000, as D07 is read as 0D07.
    for (const char* id : {"D07", "7FFF"}) {
        Type(form, "EnemySpecies", id);
        Click(form, "PermanentPropertiesCommand1");
    }
    Choose(form, "SpeciesList", "UNKNOWN");
    Click(form, "PermanentPropertiesCommand1");
    EXPECT_THAT(User().TakeTexts(), SizeIs(3));
    // With UNKNOWN chosen, OK leaves the enemy its old species.
    Click(form, "SpeciesCommand2");
    EXPECT_EQ(Changes(), "");
    EXPECT_EQ(Enemy().Species, 0xD07F);
}

TEST_F(SpeciesFormTest, TheClipboardHoldsTheRecordAsReadAndOutlivesTheWindow) {
    EXPECT_EQ(TextOf(Open(1), "CopyPasteEnemy_1"), "Paste D0BF DNA");
    SpeciesForm& first = Open();
    // Opening another window does not change what the clipboard offers; the copy below does.
    EXPECT_EQ(TextOf(first, "CopyPasteEnemy_1"), "Paste D0BF DNA");
    // Typed but not saved, so this value must not travel with the copy. The last check would fail
    // if it did, as the image still holds the old one.
    Type(first, "EnemyStatsText1_2", "7777");
    Click(first, "CopyPasteEnemy_0");

    SpeciesForm& form = Open(1);
    EXPECT_EQ(TextOf(form, "CopyPasteEnemy_1"), "Paste D07F DNA");
    // The choice loads the record of CEBF, so that the paste and the save after it go to kOtherDna
    // and not to the enemy's own species.
    Choose(form, "SpeciesList", "CEBF");
    EXPECT_EQ(TextOf(form, "EnemyName1"), "BOYON");
    Click(form, "CopyPasteEnemy_1");
    EXPECT_EQ(TextOf(form, "EnemyName1"), "SHIP TOP");
    // A paste only fills the window; the image changes with the save that follows.
    EXPECT_EQ(Changes(), "");
    Click(form, "PermanentPropertiesCommand1");
    EXPECT_EQ(BytesAt(kOtherDna, 64), BytesAt(kShipDna, 64));
}

TEST_F(SpeciesFormTest, EditButtonsFollowTheTypedPointerAndTheStoredBank) {
    Patch(kShipDna + 0x0C, "B4");
    Patch(kFree, "07 00");
    SpeciesForm& form = Open();
    // The typed bank must not count until it is saved: with A0, the pointer F800 would mean 107800
    // instead of the patched 1A7800.
    Type(form, "EnemyStatsText1_32", "A0");
    Slide(form, "HScroll1", 1);

    const struct {
        QString Box, Window, Control, Text;
    } cases[] = {{"1", "Palette1", "Label1_0", "07"},
                 {"6", "EnemyMiscellaneousEdit1", "ItemDropLabel1_0", "[07]Energy"},
                 {"31", "EnemyVulnerabilities1", "VulnText1_0", "07"}};
    // Each editor is opened on the same bytes at kFree and shows the 07 there in its own way,
    // which proves that it got the typed pointer and the right bank.
    for (const auto& edit : cases) {
        const auto press = [&] { Click(form, "EditCommand1_" + edit.Box); };
        Type(form, "EnemyStatsText1_" + edit.Box, "F800");
        WithWindow(edit.Window, press,
                   [&](QWidget& window) { EXPECT_EQ(TextOf(window, edit.Control), edit.Text); });
        Show(form);
        Type(form, "EnemyStatsText1_" + edit.Box, "7800");
        press();
        EXPECT_THAT(User().TakeTexts(), ElementsAre("There is nothing to edit at a pointer below 8000."));
    }
}

TEST_F(SpeciesFormTest, AFieldCanHaveHelpOnBothSides) {
    SpeciesForm& form = Open();
    Slide(form, "HScroll1", 2);
    Click(form, "EnemyHelpAI1_3");
    Click(form, "EnemyTouchHelp1_1");
    const std::vector<Prompt> prompts = User().TakePrompts();
    ASSERT_THAT(prompts, SizeIs(2));
    EXPECT_EQ(prompts[0].Title, "Shot AI");
    EXPECT_EQ(prompts[0].Sign, Icon::Information);
    EXPECT_TRUE(
        prompts[1].Text.startsWith("ASM that runs when Samus shots an enemy.\nCommon values are:\n8023"));
    EXPECT_EQ(prompts[1].Sign, Icon::None);
}

TEST_F(SpeciesFormTest, NotesAskBeforeTheyReplaceAText) {
    const QString path = Folder().File("enemies/D07F.txt");
    // An empty file counts as no file and is deleted on opening, so the first save below has
    // nothing to replace and needs no answer.
    WriteFile(path, {});
    SpeciesForm& form = Open();
    EXPECT_EQ(TextOf(form, "EnemyQuirksText1"), "[NO TEXT FILE FOUND]");
    EXPECT_FALSE(QFile::exists(path));

    Type(form, "EnemyQuirksText1", "one\ntwo");
    Click(form, "EnemyQuirksCommand1");
    Type(form, "EnemyQuirksText1", "three");
    User().WillAnswer(Answer::Cancel);
    Click(form, "EnemyQuirksCommand1");
    EXPECT_EQ(ReadFile(path), ToBytes("one\r\ntwo\r\n"));
    User().WillAnswer(Answer::Ok);
    Click(form, "EnemyQuirksCommand1");
    EXPECT_EQ(ReadFile(path), ToBytes("three\r\n"));

    // Long enough to show that the notes are not cut at 32767 characters.
    const QString long_notes(40000, 'n');
    WriteFile(path, ToBytes(long_notes.toLatin1()));
    EXPECT_EQ(TextOf(Open(), "EnemyQuirksText1"), long_notes);

    // Saved unchanged, a file's line ends stay as they were, and one more follows.
    WriteFile(path, ToBytes("one\r\ntwo\r\n"));
    SpeciesForm& again = Open();
    EXPECT_EQ(TextOf(again, "EnemyQuirksText1"), "one\ntwo\n");
    User().WillAnswer(Answer::Ok);
    Click(again, "EnemyQuirksCommand1");
    EXPECT_EQ(ReadFile(path), ToBytes("one\r\ntwo\r\n\r\n"));
}

TEST_F(SpeciesFormTest, ASpeciesWithoutAPictureSelectsNothing) {
    SetEnemy(&EnemyInstance::Species, 0xF900);
    SpeciesForm& form = Open();
    // Focus alone must not make the list pick an entry, or OK would replace F900 with a listed
    // species.
    Find(form, "SpeciesList").setFocus();
    EXPECT_EQ(TextOf(form, "EnemyStatsText1_8"), "FFFFFF");
    EXPECT_EQ(TextOf(form, "EnemyQuirksText1"), "");
    EXPECT_FALSE(Find(form, "EnemyQuirksCommand1").isEnabled());
    Click(form, "SpeciesCommand2");
    EXPECT_EQ(Enemy().Species, 0xF900);
}

TEST_F(SpeciesFormTest, ACutOffImageOpensNoWindow) {
    // The species records in bank $A0 lie before this cut, which falls at the start of bank $B4,
    // so a readable record alone is not enough to open the window.
    QFile::resize(ImagePath(), 0x1A0000);
    EXPECT_THROW(Open(), RomError);
}

TEST_F(SpeciesFormTest, OnlyOkStoresTheEnemyAndOnlyInTheRoom) {
    const EnemyInstance before = Enemy();
    // Species and typed words are as entered below. Check1_0 sets the bit 4000 in the properties,
    // which gives 6400, and the gfx button sets the mode 0004.
    const EnemyInstance edited = {0xCEBF, before.X, before.Y, 0x1111, 0x6400, 0x0004, 0x2222, 0xFFFF};
    // Cancel comes first, while the enemy is still untouched; after the OK round the room holds
    // the edited one.
    for (const auto& [button, expected] :
         {std::pair{"SpeciesCommand1", before}, {"SpeciesCommand2", edited}}) {
        SpeciesForm& form = Open();
        Choose(form, "SpeciesList", "CEBF");
        Type(form, "EnemyOrientation", "1111");
        Type(form, "EnemySpeed", "2222");
        Type(form, "EnemyUnknown2", "ffff");
        Click(form, "Check1_0");
        Click(form, "EnemyUnknownCommand1");
        Choose(form, "EnemyClearList", "0A");
        Click(form, button);
        EXPECT_TRUE(Enemy() == expected) << button;
    }
    EXPECT_EQ(Doc().CurrentRoom().EnemyKillCount, 10);
    EXPECT_EQ(Changes(), "");
}

TEST_F(SpeciesFormTest, ThePropertiesWordIsRebuiltWhenACheckBoxChanges) {
    // Opening ticks the box that belongs to a stored bit, and a tick rebuilds the word: 2000 is
    // added, 0200 is lost and the low digits stay. So A205 ticks box 1 for its 8000 and becomes
    // A005, while 0200 ticks nothing and stays as it was stored.
    const struct {
        std::uint16_t Stored;
        const char* Shown;
        // No box has the index -1, so this means that none is ticked.
        int Ticked = -1;
    } cases[] = {{0x0200, "0200"},    {0x2200, "2200"},    {0x4000, "6000", 0}, {0xA205, "A005", 1},
                 {0x0100, "2100", 2}, {0x0400, "2400", 3}, {0x0800, "2800", 4}, {0x1000, "3000", 5}};
    for (const auto& [stored, shown, ticked] : cases) {
        SetEnemy(&EnemyInstance::Special, stored);
        const SpeciesForm form(Doc(), 0);
        EXPECT_EQ(TextOf(form, "EnemySpecial"), shown);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(IsChecked(form, "Check1_" + QString::number(i)), i == ticked) << shown;
    }
}

TEST_F(SpeciesFormTest, ThePropertiesWordCanBeTypedDigitByDigit) {
    SpeciesForm& form = Open();
    // The order matters, as each word meets the boxes that the one before it left. 8A05 has the
    // same boxes as A805, 8000 and 0800, so it is not rebuilt and goes without 2000. 8000 clears
    // the box of 0800, and the rebuilt word is A000. The single digit 0 is ended with Enter.
    for (const auto& [typed, shown] :
         {std::pair{"A805", "A805"}, {"8A05", "8A05"}, {"8000", "A000"}, {"0\n", "2000"}}) {
        Type(form, "EnemySpecial", typed);
        EXPECT_EQ(TextOf(form, "EnemySpecial"), shown);
        EXPECT_EQ(IsChecked(form, "Check1_1"), ParseHex(QString(shown)) >= 0x8000) << typed;
    }
}

TEST_F(SpeciesFormTest, TheEndWordOfTheListsIsNoSpecies) {
    AllowSpecies(1);
    SpeciesForm& form = Open();
    Type(form, "EnemySpecies", "FFFF");
    // A click on this label adds the species in the box to the allowed list. FFFF would end the
    // list early, so it is turned away here and again by OK.
    Click(form, "SpeedLabel");
    EXPECT_EQ(RowCount("AllowedSpecies"), 1);
    Click(form, "SpeciesCommand2");
    EXPECT_THAT(User().TakeTexts(), SizeIs(1));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Enemy().Species, 0xD07F);
}

TEST_F(SpeciesFormTest, AnUnknownGfxModeIsReportedOnlyWhenItIsTyped) {
    // The stored 0010 is neither 0000 nor 0004, yet it only shows as special; the button then
    // switches it to 0000 without a warning.
    SetEnemy(&EnemyInstance::GfxMode, 0x0010);
    SpeciesForm& form = Open();
    EXPECT_EQ(TextOf(form, "EnemyUnknownCommand1"), "Special GFX");
    Click(form, "EnemyUnknownCommand1");
    EXPECT_EQ(TextOf(form, "EnemyUnknown1") + TextOf(form, "EnemyUnknownCommand1"), "0000Normal GFX");
    EXPECT_EQ(form.windowTitle(), "Species Editor - (Enemy 00)");
    Type(form, "EnemyUnknown1", "0001");
    EXPECT_EQ(form.windowTitle(), "Unrecognized gfx mode!!!");
}

TEST_F(SpeciesFormTest, RemovingAnAllowedSpeciesLeavesThePalettesInPlace) {
    AllowSpecies(4);
    SpeciesForm& form = Open();
    // Only the species move up: CF3F gets palette 2 and CF7F palette 3, while palette 4 stays
    // behind in the last place, now with FFFF for a species.
    DoubleClickRow("AllowedSpecies", 1);
    // The number is read up to the g, and its low word is kept: ABCDEF12 becomes EF12.
    User().WillType("abcdef12g4");
    DoubleClickRow("AllowedSpeciesCounter", 0);
    // A prompt that is cancelled leaves palette 3 in row 2.
    User().WillType(std::nullopt);
    DoubleClickRow("AllowedSpeciesCounter", 2);
    Click(form, "SpeciesCommand2");
    EXPECT_EQ(BytesAt(kFree, 20), "BF CE 12 EF 3F CF 02 00 7F CF 03 00 FF FF 04 00 FF FF 55 55");
}

TEST_F(SpeciesFormTest, AListThatHasGrownIsWrittenOnlyAfterAWarning) {
    AllowSpecies(1);
    SpeciesForm& form = Open();
    // Row 0 is already allowed, row 1 is added the first time only, and the last row adds nothing.
    for (const int row : {0, 1, 1, RowCount("SpeciesList") - 1}) DoubleClickRow("SpeciesList", row);
    Type(form, "EnemySpecies", "F900");
    // A double click in the box adds F900, and the click on the label after it adds no second one.
    DoubleClick(Find(form, "EnemySpecies"), {5, 5});
    Click(form, "SpeedLabel");
    Type(form, "EnemySpecies", "7F");
    Click(form, "SpeedLabel");

    User().WillAnswer(Answer::No);
    Click(form, "SpeciesCommand2");
    // Enter takes the default button, which must refuse just as No does.
    User().WillPressEnter();
    Click(form, "SpeciesCommand2");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Changes(), "");
    EXPECT_EQ(Enemy().Species, 0xD07F);

    User().WillAnswer(Answer::Yes);
    Click(form, "SpeciesCommand2");
    // The list has grown from one entry to four, so with its end word it takes 18 bytes instead of
    // 6. The added species get palette 0.
    EXPECT_EQ(BytesAt(kFree, 18), "BF CE 01 00 FF CE 00 00 00 F9 00 00 7F 00 00 00 FF FF");
}

TEST_F(SpeciesFormTest, EntriesBeyondTheTenShownAreKept) {
    AllowSpecies(12);
    SpeciesForm& form = Open();
    EXPECT_EQ(RowCount("AllowedSpecies"), 10);
    // The tenth entry goes with its palette 0A, and the two that were not shown move up with their
    // own, 0B and 0C.
    DoubleClickRow("AllowedSpecies", 9);
    Click(form, "SpeciesCommand2");
    // Offset 32 is the ninth entry, since an entry is four bytes long.
    EXPECT_EQ(BytesAt(kFree + 32, 14), "BF D0 09 00 3F D1 0B 00 7F D1 0C 00 FF FF");

    AllowSpecies(100, false);
    SpeciesForm& endless = Open();
    User().WillType("7");
    DoubleClickRow("AllowedSpeciesCounter", 0);
    Click(endless, "SpeciesCommand2");
    // One palette changes from 1 to 7, and that byte is all that is written; no end word is put
    // into a list that had none.
    EXPECT_EQ(Changes(), "1A7802: 07");
}

TEST_F(SpeciesFormTest, AStateWithoutAListGetsNone) {
    Doc().EditRoom([](Room& room) { room.CurrentState.EnemySetPointer = 0; });
    SpeciesForm& form = Open();
    Click(form, "SpeedLabel");
    // The window accepts the species, but a state with the pointer 0 has no place for a list, so
    // OK writes nothing.
    EXPECT_EQ(RowCount("AllowedSpecies"), 1);
    Click(form, "SpeciesCommand2");
    EXPECT_EQ(Changes(), "");
}

}  // namespace
}  // namespace telvo
