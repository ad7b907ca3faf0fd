/*
 * Edits the 16-byte FX1 entry of the open room and checks which bytes a save changes. The fixture
 * finds the entry through the state's pointer in bank 83, and OpenWithEntry reopens the room so
 * that patched bytes are read. Other tests cover rooms without an entry and the bit captions,
 * which depend on the area.
 */
#include "dialogs/room/fx1_1.h"

#include "game/bit_captions.h"
#include "room_dialog_test.h"

namespace telvo {
namespace {

class FX1Test : public RoomDialogTest {
protected:
    void OpenWithEntry(const char* bytes) {
        Patch(entry_, bytes);
        Doc().OpenRoom(sample::kSmallRoom);
    }

    const PcOffset entry_ = SnesToPc(0x83, Open().CurrentState.FX1Pointer);
};

TEST_F(FX1Test, WritesEachValueIntoItsBytes) {
    OpenWithEntry("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    FX1_1 window(Doc());
    Show(window);
    Type(window, "Select1", "8211");
    Type(window, "Surface_Start1", "4433");
    Type(window, "Surface_New1", "FFFF");
    Type(window, "Surface_Speed1", "6655");
    Type(window, "Surface_Delay1", "77");
    Type(window, "PaletteBlendCommand1", "48");
    Choose(window, "Layer3Type1", "2C - Haze");
    // Check 0 is the highest bit, so Bit1_7 gives 01 in byte 14, Bit2_0 gives 80 in byte 13 and
    // Bit3_1 gives 40 in byte 12. The slider moves between the pages that hold these controls.
    Click(window, "Bit1_7");
    Slide(window, "HScroll1", 1);
    Click(window, "Bit2_0");
    Slide(window, "HScroll1", 2);
    Click(window, "Bit3_1");
    Slide(window, "HScroll1", 3);
    Choose(window, "BCombo1", "18 - USED for normal water");
    // The x is no hex digit and is dropped, and the rest turns to capitals.
    Type(window, "ACombo1", "x3b");
    EXPECT_EQ(TextOf(window, "ACombo1"), "3B");
    EXPECT_EQ(Find(window, "BCombo1").toolTip(), "18 - USED for normal water");

    int requested = 0;
    QObject::connect(&window, &FX1_1::Layer3EditorRequested, [&](int type) { requested = type; });
    Click(window, "Command2");
    EXPECT_EQ(requested, 0x2C);
    Click(window, "Command1_0");
    EXPECT_EQ(ChangesOfSaveRoom(), At(entry_, "11 82 33 44 FF FF 55 66 77 2C 3B 18 40 80 01 48"));
}

TEST_F(FX1Test, KeepsUnlistedValuesAndDropsCancelledOnes) {
    // Type 09 and value 31 are in neither list, so the boxes show the bare number, and saving has
    // to write it back unchanged.
    OpenWithEntry("00 00 01 02 03 04 05 06 07 09 31 FF A5 5A C3 0F");
    for (const bool cancel : {false, true}) {
        FX1_1 window(Doc());
        Show(window);
        EXPECT_EQ(TextOf(window, "Layer3Type1") + TextOf(window, "ACombo1"), "0931");
        if (cancel) Type(window, "Surface_Start1", "1");
        Click(window, cancel ? "Command1_1" : "Command1_0");
    }
    EXPECT_EQ(ChangesOfSaveRoom(), "");
}

TEST_F(FX1Test, SaysWhyThereIsNoEntry) {
    EXPECT_TRUE(FX1_1::HasEntry(Doc()));
    // Pointer 0001 lies below the ROM half of the bank; its message differs from the other one
    // only in the title's last character.
    Patch(kSmallState + 6, "01 00");
    for (const auto& [room, title] :
         {std::pair(sample::kRoomWithoutFX1, "Whoops."), {sample::kSmallRoom, "Whoops!"}}) {
        Doc().OpenRoom(room);
        EXPECT_FALSE(FX1_1::HasEntry(Doc()));
        EXPECT_EQ(User().TakePrompts().at(0).Title, title);
    }
}

TEST_F(FX1Test, NamesTheBitsForTheArea) {
    Doc().EditRoom([](Room& room) { room.Header.Region = 2; });
    const FX1_1 window(Doc());
    // The six leading spaces stand for six empty captions; the two named ones are the lowest bits.
    EXPECT_EQ(Texts(window, "Bit1", 8), "      Spikes (ver) Spikes (hor)");
    EXPECT_EQ(Texts(window, "Bit2", 8), "? ? ? Glow4 Glow3 Glow2 Glow1 HEAT BIT");
    EXPECT_EQ(LabelBitChecks(8, BitKind::PaletteFX).join(""), "");
    EXPECT_EQ(LabelBitChecks(8, BitKind::CBits).first(), "Tide-small");
}

}  // namespace
}  // namespace telvo
