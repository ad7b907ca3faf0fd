/*
 * Tests three small editors that work on a table at a given offset of the image: item drops,
 * vulnerabilities and a palette. They are opened directly on kTable instead of through the species
 * window. A test patches the table, shows the window, works its sliders, boxes or swatches and
 * saves, and Changes then lists exactly the bytes that differ. The palette tests also go through
 * files, where colors of eight bits a part meet the five bits of the image.
 */
#include "base/error.h"
#include "base/files.h"
#include "dialogs/enemies/enemy_miscellaneous_edit1.h"
#include "dialogs/enemies/enemy_vulnerabilities1.h"
#include "dialogs/enemies/palette1.h"
#include "support/driver.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"

namespace telvo {
namespace {

using testing::ElementsAre;

/// All FF until a test patches it.
constexpr PcOffset kTable = sample::kFreeSpaceInBankB4;

class TableEditorsTest : public EditorTest {
protected:
    static void ClickSwatch(QWidget& window, int index) {
        auto& swatches = Find<SwatchGrid>(window, "ColorLabel1");
        Click(swatches, swatches.SwatchRect(index).center());
    }

    // Red, green and blue of the selected color as hex digits, each from 00 to 1F.
    static QString SliderValues(QWidget& window) {
        return TextOf(window, "Label1_0") + " " + TextOf(window, "Label1_1") + " " +
               TextOf(window, "Label1_2");
    }
};

TEST_F(TableEditorsTest, ItemDropsAreShownAndSaved) {
    Patch(kTable, "00 0A 14 1E 28 FF");
    EnemyMiscellaneousEdit1 window(Doc(), kTable);
    Show(window);
    EXPECT_EQ(TextOf(window, "ItemDropLabel1_0"), "[00]Energy");
    EXPECT_EQ(TextOf(window, "ItemDropLabel1_5"), "[FF]Power Bomb");
    // The fourth of the six bytes, at 1A7803, is the only one to change; the others go back as
    // they were read.
    Slide(window, "ItemDropScroll1_3", 0x21);
    EXPECT_EQ(TextOf(window, "ItemDropLabel1_3"), "[21]Nothing?");
    Click(window, "ItemDropCommand1_0");
    EXPECT_EQ(Changes(), "1A7803: 21");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TableEditorsTest, VulnerabilitiesAreShownAndSaved) {
    Patch(kTable + 12, "82");
    EnemyVulnerabilities1 window(Doc(), kTable);
    Show(window);
    EXPECT_EQ(TextOf(window, "VulnText1_12") + TextOf(window, "Label1_12"), "82Missiles");
    // An emptied box is saved as 00, and in the last box, number 21 at offset 15, the x drops out
    // and leaves 0F.
    Type(window, "VulnText1_0", "");
    Type(window, "VulnText1_21", "xf");
    Click(window, "Command1");
    EXPECT_EQ(Changes(), "1A7800: 00; 1A7815: 0F");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TableEditorsTest, CancelWritesNothing) {
    // One lambda serves both kinds of control: Home takes a slider to its lowest value, and in a
    // text box Home and Delete remove the first digit. The table is all FF, so either edit would
    // show if it were saved.
    const auto cancel = [this](Dialog&& window, const QString& slider_or_box, const QString& button) {
        Show(window);
        Find(window, slider_or_box).setFocus();
        PressKey(window, Qt::Key_Home);
        PressKey(window, Qt::Key_Delete);
        Click(window, button);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(Changes(), "");
    };
    cancel(EnemyMiscellaneousEdit1(Doc(), kTable), "ItemDropScroll1_0", "ItemDropCommand1_1");
    cancel(EnemyVulnerabilities1(Doc(), kTable), "VulnText1_0", "Command2");
    cancel(Palette1(Doc(), kTable, "D07F"), "RGBScroll1_0", "Command1");
}

TEST_F(TableEditorsTest, ATableThatIsCutOffOpensNoWindow) {
    // Five bytes are left, one fewer than the six of the item drops, the shortest of the three
    // tables.
    const PcOffset near_end = Image().Size() - 5;
    EXPECT_THROW(EnemyMiscellaneousEdit1(Doc(), near_end), RomError);
    EXPECT_THROW(EnemyVulnerabilities1(Doc(), near_end), RomError);
    EXPECT_THROW(Palette1(Doc(), near_end, "D07F"), RomError);
}

TEST_F(TableEditorsTest, SlidersAndPickerChangeTheSelectedColorOnly) {
    Patch(kTable, Bytes(32));
    // Bit 15 is no part of a color: FFFF shows as 1F 1F 1F and is saved as 7FFF, hence the change
    // at 1A7801.
    Patch(kTable, "FF FF");
    Palette1 window(Doc(), kTable, "D07F");
    Show(window);
    EXPECT_EQ(SliderValues(window), "1F 1F 1F");

    ClickSwatch(window, 5);
    Slide(window, "RGBScroll1_0", 31);
    // Red 31 and blue 16 make 31 + 16 * 1024 = 401F, stored as 1F 40 at twice the index, 1A780A.
    Slide(window, "RGBScroll1_2", 16);

    ClickSwatch(window, 15);
    Slide(window, "RGBScroll1_0", 1);
    QWidget& picker = Find(window, "PalettePreview1");
    // Across the picker runs green and down it runs blue, three pixels to a step, while red stays
    // with its slider: x 95 gives 95 / 3 = 31 and y 0 gives 0.
    Click(picker, {95, 0}, {Qt::RightButton});
    EXPECT_EQ(SliderValues(window), "01 1F 00");
    // Pixel 7, 91 is green 2 and blue 30 beside the chosen red 1, each times 8.
    EXPECT_EQ(picker.grab().toImage().pixel(7, 91), qRgb(8, 16, 240));
    // The drag ends outside the picker, where the values stop at the limits 0 and 31. The move
    // after it has no button down and must change nothing.
    DragMouse(picker, {50, 50}, picker, {-9, 104});
    MoveMouse(picker, {40, 40});
    EXPECT_EQ(SliderValues(window), "01 00 1F");

    Click(window, "SavePalette1");
    EXPECT_EQ(Changes(), "1A7801: 7F; 1A780A: 1F 40; 1A781E: 01 7C");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TableEditorsTest, PalettesAreImportedAndExported) {
    Patch(kTable, Bytes(32));
    Patch(kTable + 4, "21 04");
    // After the four bytes of the header come two colors only, so the third keeps its 0421 from
    // the image.
    WriteFile(Path("in.TPL"), HexBytes("54 50 4C 00 FF 0C 80 08 00 00"));
    // Longer than an export of 768 bytes, so that a rest of the old file would be noticed.
    WriteFile(Path("D07F.pal"), Bytes(2000, 0x55));
    Doc().EditPreferences([](Settings& settings) { settings.PaletteFormat = PaletteFileFormat::Pal; });
    Palette1 window(Doc(), kTable, "D07F");
    Show(window);

    ClickSwatch(window, 9);
    User().WillChoose(Path("in.TPL"));
    Click(window, "LoadTPL1");
    // The import moves the selection from color 9 to the first, whose parts lose their low three
    // bits: FF, 0C and 80 become 1F, 01 and 10.
    EXPECT_EQ(SliderValues(window), "1F 01 10");
    // The swatch keeps the eight-bit color of the file, although the export below holds F8 08 80,
    // made from the five-bit parts.
    EXPECT_EQ(Find<SwatchGrid>(window, "ColorLabel1").Color(0), qRgb(0xFF, 0x0C, 0x80));

    Click(window, "SaveTPL1");
    Bytes expected = HexBytes("F8 08 80 08 00 00 08 08 08");
    expected.resize(768);
    EXPECT_EQ(ReadFile(Path("D07F.pal")), expected);
    EXPECT_THAT(User().TakeTexts(),
                ElementsAre("Palette saved to \"" + QDir::toNativeSeparators(Path("D07F.pal")) + "\""));
    EXPECT_EQ(Changes(), "");

    Click(window, "SavePalette1");
    // Color 0 is 1F + 1 * 32 + 10 * 400 in hex, which is 403F.
    EXPECT_EQ(Changes(), "1A7800: 3F 40 01");
}

TEST_F(TableEditorsTest, AnImportThatFailsSaysWhyAndChangesNothing) {
    // A bitmap has its bits per pixel at offset 28; the 24 there is refused.
    WriteFile(Path("deep.bmp"), Encode(Bytes(28), std::uint16_t(24), Bytes(200)));
    WriteFile(Path("bare.fpl"), ToBytes("\6FTP1.0"));
    Palette1 window(Doc(), kTable, "D07F");
    Show(window);
    ClickSwatch(window, 3);
    Slide(window, "RGBScroll1_1", 30);

    for (const auto& [path, message] : {std::pair{QString(), "No palette chosen!"},
                                        {Path("deep.bmp"), "(ie- 4-bit or 8-bit)."},
                                        {Path("bare.fpl"), "The file holds no colors."},
                                        {Path("missing.pal"), "There is no such file."}}) {
        User().WillChoose(path);
        Click(window, "LoadTPL1");
        EXPECT_TRUE(User().TakeTexts().join('|').endsWith(message)) << message;
        // Color 3 is still selected with its edited green, so a failed import touches neither the
        // colors nor the selection.
        EXPECT_EQ(SliderValues(window), "1F 1E 1F");
    }
}

TEST_F(TableEditorsTest, ExportNeedsTheImagesFolder) {
    const QString working_folder = QDir::currentPath();
    QDir::setCurrent(Path(""));
    // Opened by its bare name, the image has no folder in its path; this needs the working folder
    // set above.
    Doc().OpenRom(RomFile("game.smc"));
    Palette1 window(Doc(), kTable, "D07F");
    Show(window);
    Click(window, "SaveTPL1");
    // The working folder belongs to the whole process, so it is put back before the checks and for
    // the tests that follow.
    QDir::setCurrent(working_folder);
    EXPECT_THAT(User().TakeTexts(), ElementsAre("TELVO's path must have a \"\\\" in it.\nAre you on a Mac?"));
    EXPECT_FALSE(FileExists(Path("D07F.tpl")));
}

}  // namespace
}  // namespace telvo
