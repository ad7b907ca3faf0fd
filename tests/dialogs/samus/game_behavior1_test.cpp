/*
 * Checks a window of six pages that edits values scattered over the whole image. The window reads
 * the values when it is built and keeps the edits of all pages until Command1_0 writes them. Most
 * tests follow one path: patch the image, open a page, work the controls, save and compare. Some
 * compare the list of changed bytes, while others make the same edits in a copy of the image and
 * compare the whole file, which also finds a write to a wrong place.
 */
#include "dialogs/samus/game_behavior1.h"

#include "base/error.h"
#include "base/files.h"
#include "base/hex.h"
#include "support/driver.h"
#include "support/workbench.h"
#include "widgets/swatch_grid.h"

namespace telvo {
namespace {

class GameBehavior1Test : public EditorTest {
protected:
    void Open(int page) {
        // Builds a new window from the image as it is now and destroys the one before, so a test
        // can open, save and open again.
        Show(form_.emplace(Doc()));
        Slide(Form(), "HScroll1", page);
    }
    QWidget& Form() { return *form_; }
    SwatchGrid& Flash() { return Find<SwatchGrid>(Form(), "ColorLabel1"); }
    SwatchGrid& EyeBeam() { return Find<SwatchGrid>(Form(), "ColorLabel1_32"); }

    QString Save() {
        Click(Form(), "Command1_0");
        EXPECT_FALSE(Form().isVisible());
        return Changes();
    }

    /// Saves, and compares the whole file with `expected`.
    void ExpectSaved(const RomImage& expected) {
        Save();
        EXPECT_EQ(Differences(expected.File(), Image().File()), "");
    }

private:
    std::optional<GameBehavior1> form_;
};

TEST_F(GameBehavior1Test, SavingWithoutAnEditChangesOnlyAnAreaThatIsNone) {
    Open(0);
    EXPECT_EQ(Save(), "");

    // Neither FF nor 1A is an area, so the list shows None, and None is stored as 08. Every other
    // value has to go back just as it was, even one its control cannot show.
    for (const std::uint8_t filler : {0xFF, 0x1A}) {
        Patch(0, Bytes(0x140000, filler));
        Open(5);
        EXPECT_EQ(TextOf(Form(), "DisabledStart1"), "None");
        // Selecting a color is not an edit and must not write the color back in a tidied form.
        Click(EyeBeam(), QPoint(2, 2));
        EXPECT_EQ(Save(), "086A5B: 08");
    }
}

TEST_F(GameBehavior1Test, SavingWritesBackEveryValueAsItWasRead) {
    // Where every value of the six pages lies, and how long it is.
    const std::pair<PcOffset, int> kValues[] = {
        {0x1E0E, 2},   {0x1E21, 2},   {0xB2CE, 2},   {0xB2E0, 2},   {0xB2E9, 2},   {0x16EBB, 1},
        {0x247C7, 1},  {0x370BC, 2},  {0x370C3, 1},  {0x370CB, 2},  {0x370D2, 1},  {0x370DA, 2},
        {0x370E1, 1},  {0x370E9, 2},  {0x370F0, 1},  {0x370F8, 2},  {0x370FF, 1},  {0x40D85, 96},
        {0x46A8B, 64}, {0x59F29, 1},  {0x81EA1, 6},  {0x82C3D, 2},  {0x82C66, 2},  {0x83F9B, 2},
        {0x840F4, 2},  {0x84254, 12}, {0x84264, 12}, {0x84283, 12}, {0x86A5B, 1},  {0x98431, 2},
        {0x98447, 2},  {0x9845D, 2},  {0x98473, 2},  {0x98489, 2},  {0x9849F, 2},  {0x984B5, 2},
        {0x984CB, 2},  {0x984E1, 2},  {0x984F7, 2},  {0x9850D, 2},  {0x98523, 2},  {0x98539, 2},
        {0x9854F, 2},  {0x98565, 2},  {0x9857B, 2},  {0x98591, 2},  {0x985A7, 2},  {0x985BD, 2},
        {0x985D3, 2},  {0x985E9, 2},  {0x985FF, 2},  {0x98615, 2},  {0x9862B, 2},  {0x98641, 2},
        {0x98657, 2},  {0x98675, 2},  {0x98685, 2},  {0x98689, 2},  {0x986AB, 2},  {0x986C1, 2},
        {0x1024B0, 2}, {0x1024BB, 2}, {0x1024C3, 2}, {0x1024CD, 2}, {0x1025E7, 2}, {0x1326ED, 2},
    };
    // Zeros, which no control shows as anything else.
    Patch(0, Bytes(0x140000, 0));
    Open(0);
    Patch(0, Bytes(0x140000, 0xFF));  // By another program, meanwhile.
    // The save must put the zeros read earlier over the FF. A value it misses stays FF, and a
    // write that is too long leaves zeros outside the table, so the comparison finds both.
    RomImage expected = Image();
    for (const auto& [offset, length] : kValues) expected.WriteBytes(offset, Bytes(length, 0));
    ExpectSaved(expected);
}

TEST_F(GameBehavior1Test, EachBoxShowsAndChangesItsOwnBytes) {
    const struct {
        int Page;
        const char* Box;
        PcOffset Offset;
        int Size;
    } kCases[] = {
        {0, "StartEnergy1", 0xB2CE, 2},     {0, "StartSuperMissile1", 0xB2E0, 2},
        {0, "StartPowerBomb1", 0xB2E9, 2},  {0, "CeresTimer1", 0x1E0E, 2},
        {0, "ZebesTimer1", 0x1E21, 2},      {0, "FakeRidley1", 0x1326ED, 2},
        {1, "GravityText1_0", 0x81EA1, 2},  {1, "GravityText1_1", 0x81EA3, 2},
        {1, "GravityText1_2", 0x81EA5, 2},  {1, "BombTimer1", 0x83F9B, 2},
        {2, "PickUpText1_0", 0x370BC, 2},   {2, "PickUpSound1_0", 0x370C3, 1},
        {2, "PickUpText1_1", 0x370CB, 2},   {2, "PickUpSound1_1", 0x370D2, 1},
        {2, "PickUpText1_2", 0x370DA, 2},   {2, "PickUpSound1_2", 0x370E1, 1},
        {2, "PickUpText1_3", 0x370E9, 2},   {2, "PickUpSound1_3", 0x370F0, 1},
        {2, "PickUpText1_4", 0x370F8, 2},   {2, "PickUpSound1_4", 0x370FF, 1},
        {4, "NonBeamText1_0", 0x98641, 2},  {4, "NonBeamText1_1", 0x98657, 2},
        {4, "NonBeamText1_2", 0x98675, 2},  {4, "NonBeamText1_3", 0x1025E7, 2},
        {4, "NonBeamText1_4", 0x986C1, 2},  {4, "NonBeamText1_5", 0x1024B0, 2},
        {4, "NonBeamText1_6", 0x1024BB, 2}, {4, "NonBeamText1_7", 0x1024C3, 2},
        {4, "NonBeamText1_8", 0x1024CD, 2}, {4, "NonBeamText1_9", 0x986AB, 2},
        {4, "NonBeamText1_10", 0x98685, 2}, {4, "NonBeamText1_11", 0x98689, 2},
    };
    RomImage expected = Image();
    Open(0);
    // Counts up for each box, so no two get the same number and a mix-up of boxes shows.
    std::uint16_t number = 0xA1B1;
    for (const auto& test : kCases) {
        const int digits = 2 * test.Size;
        Slide(Form(), "HScroll1", test.Page);
        // A one-byte value is the low half of the word read here, and two digits leave out the
        // neighboring byte.
        EXPECT_EQ(TextOf(Form(), test.Box), PadHex(expected.Word(test.Offset), digits)) << test.Box;
        // One digit more than the box takes.
        Type(Form(), test.Box, PadHex(++number, digits) + "7");
        // The low byte comes first. The twelfth box gets A1BD, and as it holds one byte, only BD
        // is written.
        expected.WriteBytes(test.Offset, ByteSpan(Encode(number)).first(test.Size));
    }
    ExpectSaved(expected);
}

TEST_F(GameBehavior1Test, EachBeamKeepsItsEditsUntilTheSave) {
    const struct {
        const char* Name;
        PcOffset Damage[2];
    } kCases[] = {
        {"Normal", {0x98431, 0x98539}},     {"Wave", {0x984B5, 0x985D3}},
        {"Ice", {0x9849F, 0x985A7}},        {"Wave/Ice", {0x984E1, 0x985E9}},
        {"Spazer", {0x98447, 0x9854F}},     {"Spazer/Wave", {0x984F7, 0x985FF}},
        {"Spazer/Ice", {0x9845D, 0x98565}}, {"Spazer/Wave/Ice", {0x98473, 0x9857B}},
        {"Plasma", {0x984CB, 0x985BD}},     {"Plasma/Wave", {0x9850D, 0x9862B}},
        {"Plasma/Ice", {0x98523, 0x98615}}, {"Plasma/Wave/Ice", {0x98489, 0x98591}},
    };
    RomImage expected = Image();
    Open(3);
    std::uint16_t damage = 0xA1B1;
    // The first round edits the uncharged shots and the second the charged ones. Nothing is saved
    // in between, so the window must remember 24 damage values.
    for (int charged = 0; charged < 2; ++charged) {
        for (int beam = 0; beam < 12; ++beam) {
            SCOPED_TRACE(kCases[beam].Name);
            Choose(Form(), "ProjectileTypeCombo1", kCases[beam].Name);
            EXPECT_EQ(TextOf(Form(), "ProjectileText1"),
                      PadHex(expected.Word(kCases[beam].Damage[charged]), 4));
            Type(Form(), "ProjectileText1", Hex(++damage) + "7");  // One digit too many.
            expected.WriteWord(kCases[beam].Damage[charged], damage);

            // A charged shot has only the first delay.
            const PcOffset delays[] = {(charged ? 0x84264 : 0x84254) + beam, 0x84283 + beam};
            for (int i = 0; i < 2 - charged; ++i) {
                // The two delays grow by 1 and by 2, so swapping them would show. The cast lets FF
                // wrap to 00 and stay within a byte.
                const auto delay = std::uint8_t(expected.Byte(delays[i]) + 1 + i);
                Slide(Form(), "ProjectileHScroll1_" + QString::number(i), delay);
                EXPECT_EQ(TextOf(Form(), "Label5_" + QString::number(i)), PadHex(delay, 2));
                expected.WriteByte(delays[i], delay);
            }
        }
        // Switches to the charged shots after the first round and back after the second.
        Click(Form(), "ProjectileCheck1");
    }
    ExpectSaved(expected);
}

TEST_F(GameBehavior1Test, AChargedShotHasNoHeldDelay) {
    // The sounds of the uncharged shots follow the 12 held delays at once.
    Patch(0x84283, "11 12 13 14 15 16 17 18 19 1A 1B 1C 0A 00 0B 00 0C 00");
    Open(3);
    Choose(Form(), "ProjectileTypeCombo1", "Ice");
    EXPECT_EQ(TextOf(Form(), "Label5_1"), "13");
    Click(Form(), "ProjectileCheck1");
    // Plasma/Wave/Ice is the last of the 12 beams, so a wrong index for charged shots would
    // soonest reach the sounds here.
    for (const char* beam : {"Ice", "Normal", "Plasma/Wave/Ice"}) {
        Choose(Form(), "ProjectileTypeCombo1", beam);
        EXPECT_FALSE(Find(Form(), "ProjectileHScroll1_1").isEnabled()) << beam;
        EXPECT_EQ(TextOf(Form(), "Label5_1"), "") << beam;
        EXPECT_TRUE(Find(Form(), "ProjectileHScroll1_0").isEnabled()) << beam;
    }
    EXPECT_EQ(Save(), "");

    Open(3);
    Choose(Form(), "ProjectileTypeCombo1", "Ice");
    Click(Form(), "ProjectileCheck1");
    // Ice is beam 2, so this goes to 0x84264 + 2. The held delay set further down goes to 0x84283
    // + 2, and the charged state must not have disturbed its 13.
    Slide(Form(), "ProjectileHScroll1_0", 0x40);
    Click(Form(), "ProjectileCheck1");
    EXPECT_TRUE(Find(Form(), "ProjectileHScroll1_1").isEnabled());
    EXPECT_EQ(TextOf(Form(), "Label5_1"), "13");
    Slide(Form(), "ProjectileHScroll1_1", 0x30);
    EXPECT_EQ(Save(), "084266: 40; 084285: 30");
}

TEST_F(GameBehavior1Test, TheCheckBoxesSwitchBetweenTwoBytes) {
    // The second round starts from the saved result of the first, so the same clicks bring the
    // former bytes back.
    for (const char* changes : {"016EBB: 05; 059F29: A9", "016EBB: 07; 059F29: CE"}) {
        Open(0);
        Click(Form(), "HideIntro1");
        Click(Form(), "PreventDemos1");
        EXPECT_EQ(Save(), changes);
    }
}

TEST_F(GameBehavior1Test, TheListsWriteTheirValues) {
    Open(1);
    Choose(Form(), "DisabledStart1", "Norfair");
    Choose(Form(), "BlueDoorPowerBomb1", "Open Door");
    Choose(Form(), "BombCount1", "0001");
    Choose(Form(), "BeamCount1", "0002");
    Choose(Form(), "MissileCount1", "0003");
    // The changes are sorted by offset, not by the order of the choices. The counts are words, but
    // their high bytes were 00 already.
    EXPECT_EQ(Save(), "0247C7: 80; 082C3D: 02; 082C66: 03; 0840F4: 01; 086A5B: 02");
}

TEST_F(GameBehavior1Test, ValuesThatAListLacksAreShownAsDigits) {
    Patch(0x840F4, "00 00");
    Patch(0x82C3D, "09 01");
    Patch(0x247C7, "F0");
    Open(1);
    EXPECT_EQ(TextOf(Form(), "BombCount1"), "0000");
    // The bytes 09 01 are the word 0109.
    EXPECT_EQ(TextOf(Form(), "BeamCount1"), "0109");
    // This list cannot hold foreign text, so it has no current entry and shows the digits as its
    // placeholder. Saving must leave the two odd counts as they are.
    EXPECT_EQ(Find<QComboBox>(Form(), "BlueDoorPowerBomb1").currentIndex(), -1);
    EXPECT_EQ(Find<QComboBox>(Form(), "BlueDoorPowerBomb1").placeholderText(), "F0");
    Choose(Form(), "BlueDoorPowerBomb1", "Do Nothing (default)");
    EXPECT_EQ(Save(), "0247C7: D0");
}

TEST_F(GameBehavior1Test, TheSlidersStartAtTheFirstColorAndChangeOneRecord) {
    // Flash colors take 3 bytes each and eye beam colors 4. This is flash color 0, followed by
    // flash color 31 and eye beam color 15.
    Patch(0x40D85, "1F 0A 0B");
    Patch(0x40D85 + 31 * 3, "40 00 00");
    Patch(0x46A8B + 15 * 4, "3F 5F 9F 77");
    Open(5);
    // A component of 40 is shown as full red. In the eye beam, 3F, 5F and 9F all have 1F in their
    // low five bits, which gives 248.
    EXPECT_EQ(Flash().Color(31), qRgb(255, 0, 0));
    EXPECT_EQ(EyeBeam().Color(15), qRgb(248, 248, 248));
    // Nothing has been selected yet, so this moves the red of flash color 0 from 1F to 1E.
    Slide(Form(), "RGBScroll1_0", 30);

    Click(EyeBeam(), EyeBeam().SwatchRect(15).center());
    // The eye beam colors are numbered on from the 32 flash colors: 32 + 15 = 47, or 2F.
    EXPECT_EQ(Form().windowTitle(), "2F");
    Click(Find(Form(), "PalettePreview1"), QPoint(3, 8));
    // The picked color keeps red at 1F, so that byte does not appear. Green 1 and blue 2 keep
    // their upper bits 40 and 80, and the fourth byte, 77, is left alone.
    EXPECT_EQ(Save(), "040D85: 1E; 046AC8: 41 82");
}

TEST_F(GameBehavior1Test, CancelWritesNothing) {
    Open(0);
    Type(Form(), "StartEnergy1", "1");
    Click(Form(), "Command1_1");
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Changes(), "");
}

TEST_F(GameBehavior1Test, ACutOffImageIsNeitherReadNorPartlyWritten) {
    Open(0);
    // Of all the values only the one at 0x1326ED lies behind this end. The save must notice that
    // before its first write, or the file would be changed in part.
    const Bytes cut_off(0x130000, 0xFF);
    WriteFile(ImagePath(), cut_off);
    Click(Form(), "Command1_0");
    EXPECT_THAT(User().TakeTexts(), testing::SizeIs(1));
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(Differences(cut_off, ReadFile(ImagePath())), "");
    // Reading fails as well, so no window can be built on such an image.
    EXPECT_THROW(GameBehavior1{Doc()}, RomError);
}

}  // namespace
}  // namespace telvo
