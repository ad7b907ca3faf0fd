/*
 * Drives the form for one PLM of a room through its widgets, then checks the room's entry, the
 * image and the notes file. Open gives entry 1 a known type, place and parameter and builds a new
 * form on it; a test types, chooses and clicks, and IsOpen tells whether the form has closed and
 * been deleted. The entry lives in the room and is read through Plm. The item and door tables live
 * in the image, where Patch prepares them and Changes lists what the form wrote.
 */
#include "dialogs/enemies/plm_form.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "base/error.h"
#include "base/files.h"
#include "support/driver.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"

namespace telvo {
namespace {

// A type is an address in bank $84, which begins at 0x20000 in the image: 0x20000 + (0xEED7 -
// 0x8000) = 0x26ED7.
constexpr PcOffset kEnergyTankHeader = 0x26ED7;  // Type EED7.

/// Qt Test takes a window to be active as soon as its owner is.
bool GetsFocus(const QWidget& window) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

void Activate(QWidget& window) {
    Show(window);
    EXPECT_TRUE(GetsFocus(window));
}

class PLMFormTest : public EditorTest {
protected:
    PLMFormTest() {
        Doc().OpenRoom(sample::kSmallRoom);
        Activate(main_window_);
    }

    /// On the room's second PLM, which is given this type.
    PLMForm& Open(std::uint16_t type, QRect block = {40, 40, 16, 16}) {
        // The old form is gone before the room is edited. If it has already deleted itself, the
        // QPointer is null and this does nothing.
        delete form_;
        Doc().EditRoom([type](Room& room) { room.PLMPopulation[1] = {type, 3, 4, 0x12AB}; });
        form_ = new PLMForm(Doc(), 1, block, &main_window_);
        Activate(*form_);
        return *form_;
    }

    /// A window that has closed must be gone too.
    bool IsOpen() {
        QApplication::processEvents();
        // processEvents leaves deferred deletions waiting, so they are sent by hand; only then
        // does form_ turn null for a form that deletes itself on closing.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form_;
    }

    bool Shows(const QString& panel) { return Find(*form_, panel).isVisible(); }
    const PLMEntry& Plm() { return Doc().CurrentRoom().PLMPopulation[1]; }

    QWidget main_window_;
    QPointer<PLMForm> form_;
};

TEST_F(PLMFormTest, ApplyChangesTheEntryInTheRoomOnly) {
    PLMForm& form = Open(0xEED7);
    EXPECT_EQ(TextOf(form, "PLMList") + TextOf(form, "HighText1") + TextOf(form, "LowText1"), "EED712AB");
    Choose(form, "PLMList", "B703");
    // The reference from Open dangles once the form is deleted, so the test must stop here if the
    // choice has closed it.
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(TextOf(form, "PLMQuirksText1").section('\n', 0, 0), "Scroll PLM");
    Type(form, "HighText1", "9");
    // The g and z are no hex digits and drop out, which leaves 0A; with 9 as the high byte the
    // parameter becomes 090A.
    Type(form, "LowText1", "gza");
    Click(form, "PLMCommandButton_1");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Plm() == PLMEntry(0xB703, 3, 4, 0x090A));
    EXPECT_EQ(Changes(), "");
}

TEST_F(PLMFormTest, WithoutATypeInTheListTheEntryKeepsItsOwn) {
    PLMForm& unlisted = Open(0xF100);
    EXPECT_FALSE(Shows("Frame1_0") || Shows("Frame1_1"));
    EXPECT_FALSE(Find(unlisted, "PLMQuirksCommand1").isEnabled());
    Click(unlisted, "PLMCommandButton_1");
    EXPECT_TRUE(Plm() == PLMEntry(0xF100, 3, 4, 0x12AB));

    PLMForm& form = Open(0xEED7);
    Choose(form, "PLMList", "UNKNOWN");
    EXPECT_FALSE(Shows("Frame1_1"));
    Click(form, "PLMCommandButton_1");
    EXPECT_EQ(Plm().Type, 0xEED7);
}

TEST_F(PLMFormTest, BothLayoutsOfTheItemRecordAreSavedInPlace) {
    Patch(kEnergyTankHeader, "34 92 00 EE");
    // The record starts at 26E32, so its fifth byte, 07, lies at 26E36. In the first layout 68
    // follows at 26E37 and the word 0064 at 26E39; in the second, two more bytes come between and
    // move them to 26E39 and 26E3B.
    for (const auto& [record, changes] :
         {std::pair{"99 88 DD 8B 07 68 89 64 00 24 87", "026E36: FF A9; 026E39: 34 12"},
          {"99 88 DD 8B 07 9D E2 68 89 64 00", "026E36: FF; 026E39: A9; 026E3B: 34 12"}}) {
        Patch(0x26E00 + 50, record);
        PLMForm& form = Open(0xEED7);
        // The header words, low byte first, are 9234 and EE00, shown as offsets in the image.
        EXPECT_EQ(TextOf(form, "Frame2"), "21234 | 26E00");
        EXPECT_EQ(TextOf(form, "Text1_2") + TextOf(form, "Text1_4"), "680064");
        Click(form, "Command2");
        EXPECT_EQ(Changes(), "");

        Type(form, "Text1_2", "A9");
        Type(form, "Text1_4", "1234");
        Choose(form, "Combo1", "FF=drum");
        Click(form, "Command2");
        EXPECT_EQ(Changes(), changes);
    }
}

TEST_F(PLMFormTest, AnItemRecordMustLieNearAnItemsList) {
    Patch(0x26E40, "99 88 DD 8B 02 68 89 64 00");
    // The list at EE0D is offset 26E0D, 51 bytes before the record at 26E40. With EE0E below, the
    // distance is 50, and the panel appears.
    Patch(kEnergyTankHeader + 2, "0D EE");
    Open(0xEED7);
    EXPECT_FALSE(Shows("Frame1_1"));

    Patch(kEnergyTankHeader + 2, "0E EE");
    PLMForm& form = Open(0xEED7);
    EXPECT_TRUE(Shows("Frame1_1"));
    EXPECT_EQ(TextOf(form, "Combo1"), "02=item");
    EXPECT_FALSE(Find(form, "Command2").isEnabled());
}

TEST_F(PLMFormTest, GreenAndRedDoorCapsCountHits) {
    // The pointer in the header of C89C becomes F100, offset 27100; its hit count lies 0x14 bytes
    // further on, at 27114.
    Patch(0x2489C + 2, "00 F1");
    Patch(0x27114, "05");
    PLMForm& form = Open(0xC86C);
    // C89C comes last because the count checked after the loop belongs to the type chosen then.
    for (const auto& [type, counts] :
         {std::pair{"C872", true}, {"C86C", false}, {"C8A2", false}, {"C89C", true}}) {
        Choose(form, "PLMList", type);
        EXPECT_EQ(Shows("Frame1_0"), counts) << type;
    }
    EXPECT_EQ(TextOf(form, "Text1_5"), "05");
    Type(form, "Text1_5", "A");
    Click(form, "Command3");
    EXPECT_EQ(Changes(), "027114: 0A");
}

TEST_F(PLMFormTest, ItClosesWithoutApplying) {
    // The lambdas look up form_ when they run, as the loop opens a new form for each of them.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"cancel", [&] { Click(*form_, "PLMCommandButton_0"); }},
        {"escape", [&] { PressKey(*form_, Qt::Key_Escape); }},
        {"focus", [&] { Activate(main_window_); }},
    };
    for (const auto& [name, close] : ways) {
        Type(Open(0xEED7), "LowText1", "77");
        close();
        EXPECT_FALSE(IsOpen()) << name;
        EXPECT_EQ(Plm().Parameter, 0x12AB) << name;
    }
}

TEST_F(PLMFormTest, ItClosesWhenItsEntryIsGone) {
    Open(0xEED7);
    Doc().OpenRoom(sample::kRoomWithLayer2);
    EXPECT_FALSE(IsOpen());

    Open(0xEED7);
    // Two entries still include index 1; with one left, the form has nothing to edit.
    Doc().EditRoom([](Room& room) { room.PLMPopulation.resize(2); });
    EXPECT_TRUE(IsOpen());
    Doc().EditRoom([](Room& room) { room.PLMPopulation.resize(1); });
    EXPECT_FALSE(IsOpen());
}

TEST_F(PLMFormTest, ItSurvivesAMessageBoxAndEscapeInTheNotes) {
    PLMForm& form = Open(0xEED7);
    Type(form, "PLMQuirksText1", "Tank");
    PressKey(form, Qt::Key_Escape);
    ASSERT_TRUE(IsOpen());
    User().WillAnswer(Answer::Ok);
    Click(form, "PLMQuirksCommand1");
    EXPECT_EQ(ReadFile(Folder().File("PLM/EED7.txt")), ToBytes("Tank\r\n"));

    // Losing the focus to the main window closes the form, but losing it to a message box must
    // not.
    QMessageBox box(&main_window_);
    box.setObjectName("Box");
    WithWindow(
        "Box", [&] { box.exec(); }, [](QWidget& shown) { Activate(shown); });
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(GetsFocus(form));
}

TEST_F(PLMFormTest, ItOpensOnTheSideOfThePictureThatHasRoom) {
    EXPECT_EQ(Open(0xEED7, {40, 50, 24, 24}).geometry().topLeft(), QPoint(64, 50));
    const QPoint corner = main_window_.screen()->availableGeometry().bottomRight() - QPoint(60, 60);
    // QRect's bottom right is the last pixel inside: the form ends one pixel left of the block,
    // and on the block's last row, 23 below its top.
    EXPECT_EQ(Open(0xEED7, {corner, QSize(24, 24)}).geometry().bottomRight(), corner + QPoint(-1, 23));
}

TEST_F(PLMFormTest, DamagedTablesShowNoPanelOrNoWindow) {
    Patch(kEnergyTankHeader, "FF FF FF FF");
    EXPECT_EQ(TextOf(Open(0xEED7), "Frame2"), "27FFF | 27FFF");
    EXPECT_FALSE(Shows("Frame1_1"));
    // The header at 26ED7 lies before the cut and stays readable, so the error comes from a read
    // further on.
    QFile::resize(ImagePath(), 0x28000);
    EXPECT_THROW(Open(0xEED7), RomError);
}

}  // namespace
}  // namespace telvo
