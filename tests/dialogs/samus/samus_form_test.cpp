/*
 * Drives the palette dialog and checks which colours it shows and which bytes it saves. A test
 * patches the image, opens the form, picks a palette by suit and condition or from the special
 * list, edits swatches or applies a tool, and compares the result with expected bytes. Edits live
 * in the form until Command3 writes them. Colours are 15-bit words, low byte first, with red in
 * the lowest five bits, then green, then blue. Heat rows need special care, since they also hold
 * words that are not colours.
 */
#include "dialogs/samus/samus_form.h"

#include "base/error.h"
#include "base/files.h"
#include "base/hex.h"
#include "support/driver.h"
#include "support/workbench.h"

namespace telvo {
namespace {

constexpr PcOffset kDefault = 0xD9400;
constexpr PcOffset kSpeedBoost = 0xD9B20;
constexpr PcOffset kHeat = 0x6E466;
constexpr QPoint kBackground(2, 2);

class SamusFormTest : public EditorTest {
public:
    // The form reads its palette while it is being built, so patches meant to be loaded must come
    // before this call.
    void Open() { Show(form_.emplace(Doc())); }
    QWidget& Form() { return *form_; }
    SwatchGrid& Swatches() { return Find<SwatchGrid>(Form(), "ColorLabel1"); }
    QPoint Middle(int swatch) { return Swatches().SwatchRect(swatch).center(); }
    void ClickSwatch(int swatch) { Click(Swatches(), Middle(swatch)); }
    QRgb PreviewAt(QPoint position) {
        // The widget is rendered afresh on each call, so the pixel shows the present colours.
        return Find(Form(), "PalettePreview").grab().toImage().pixel(position);
    }

    int ShownSwatches() {
        // A swatch beyond the palette still has a rectangle but is not found at its middle. The
        // count therefore stops at the first hidden swatch and relies on the shown ones running
        // from 0 without a gap.
        int count = 0;
        while (count < 256 && Swatches().SwatchAt(Middle(count))) ++count;
        return count;
    }

    void ChooseTyped(const QString& offset, const QString& max_index) {
        // The order matters: the two boxes are disabled while a named palette is chosen, so the
        // entry that opens them has to be picked before anything is typed.
        Slide(Form(), "HScroll1", 1);
        Choose(Form(), "Combo3", "I'm A Genius");
        Type(Form(), "PalSetAddText1", offset);
        Type(Form(), "MaxColText1", max_index);
    }

    QString Save() {
        Click(Form(), "Command3");
        // Returns the bytes that differ since the last look, so a test can call this repeatedly
        // and see each save by itself.
        return Changes();
    }

private:
    std::optional<SamusForm> form_;
};

TEST_F(SamusFormTest, EachSuitAndConditionLiesWhereTheGameHasIt) {
    const struct {
        const char* Condition;
        int Colors;
        int RowGap;
        PcOffset Offsets[3];
    } kCases[] = {
        {"Default", 16, 0, {0xD9400, 0xD9520, 0xD9800}},
        {"Charge", 128, 0, {0xD9820, 0xD9920, 0xD9A20}},
        {"Charge Release", 1, 0, {0x8D7A2, 0x8D7A2, 0x8D7A2}},
        {"Heat", 256, 1, {0x6E466, 0x6E692, 0x6E8BE}},
        {"Speed Boost", 64, 0, {0xD9B20, 0xD9D20, 0xD9F20}},
        {"Speed Squat", 64, 0, {0xD9BA0, 0xD9DA0, 0xD9FA0}},
        {"Shine Spark", 64, 0, {0xD9C20, 0xD9E20, 0xDA020}},
        {"Screw Attack", 64, 0, {0xD9CA0, 0xD9EA0, 0xDA0A0}},
        {"Loader 1", 16, 0, {0x6DB6B, 0x6DCD1, 0x6DE37}},
        {"Loader 2", 16, 0, {0x6DBBA, 0x6DD20, 0x6DE86}},
        {"Loader 3", 16, 0, {0x6DC09, 0x6DD6F, 0x6DED5}},
        {"Loader 4", 16, 0, {0x6DC58, 0x6DDBE, 0x6DF24}},
        {"Loader 5", 16, 0, {0x6DCA4, 0x6DE0A, 0x6DF70}},
    };
    Open();
    // The chooser is looked up by its type, and its choice gives the offset and row gap that the
    // swatches alone do not reveal.
    auto& chooser = *Form().findChild<PaletteChooser*>();
    for (int suit = 0; suit < 3; ++suit) {
        Choose(Form(), "Combo1", QStringList{"Samus", "Varia", "Gravity"}[suit]);
        for (const auto& test : kCases) {
            SCOPED_TRACE(test.Condition);
            Choose(Form(), "Combo2", test.Condition);
            EXPECT_EQ(chooser.Choice().Offset, test.Offsets[suit]);
            EXPECT_EQ(chooser.Choice().RowGap, test.RowGap);
            EXPECT_EQ(ShownSwatches(), test.Colors);
            // Row button 4 stands for colours 64 to 79, so it has a use only in palettes of more
            // than 64 colours.
            EXPECT_EQ(Find(Form(), "Option1_4").isVisible(), test.Colors > 64);
        }
    }
}

TEST_F(SamusFormTest, EachSpecialPaletteShowsItsPlace) {
    const struct {
        const char* Name;
        PcOffset Offset;
        int Colors;
    } kCases[] = {
        {"Title Stuff", 0x661E9, 256},
        {"Intro 1", 0x664C9, 16},
        {"Intro 2", 0x66419, 16},
        {"Intro 3", 0x66569, 48},
        {"Beam Palettes", 0x843E1, 80},
        {"Spore Spawn: Damage Gradients", 0x12E359, 208},
        {"Spore Spawn: Foreground Gradients", 0x12E4F9, 112},
        {"Spore Spawn: Background Gradients", 0x12E5D9, 112},
        {"Gold Torizo", 0x150787, 32},
        {"Palette Blends", 0x4AA02, 128},
    };
    Open();
    Slide(Form(), "HScroll1", 1);
    for (const auto& test : kCases) {
        Choose(Form(), "Combo3", test.Name);
        EXPECT_EQ(TextOf(Form(), "PalSetAddText1"), PadHex(test.Offset, 6));
        // The box holds the last index, not the count: 256 colours show as FF and 16 as 0F.
        EXPECT_EQ(TextOf(Form(), "MaxColText1"), PadHex(test.Colors - 1, 2));
        EXPECT_EQ(ShownSwatches(), test.Colors);
        EXPECT_FALSE(Find(Form(), "PalSetAddText1").isEnabled());
    }
}

TEST_F(SamusFormTest, SavesOnlyTheColorsThatChanged) {
    // FFFF has bit 15 set, which no colour uses. The first save shows that an untouched word keeps
    // that bit.
    Patch(kDefault, Bytes(32, 0xFF));
    Open();
    EXPECT_EQ(Save(), "");

    ClickSwatch(2);
    Slide(Form(), "ColorScroll_0", 1);
    Patch(kDefault, "34 12");  // By another program, meanwhile.
    // Red 1 with green and blue at 31 makes 7FE1. The unused top bit is dropped from the edited
    // word, and the two bytes patched at the start of the palette are not overwritten with the
    // values loaded earlier.
    EXPECT_EQ(Save(), "0D9404: E1 7F");

    Slide(Form(), "ColorScroll_0", 31);
    // Red is back at 31, yet the word becomes 7FFF and not FFFF. Its high byte is already 7F, so
    // one byte differs.
    EXPECT_EQ(Save(), "0D9404: FF");
    EXPECT_THAT(User().TakeTexts(), testing::IsEmpty());
}

TEST_F(SamusFormTest, ChoosingAnotherPaletteDropsTheEdits) {
    Open();
    Slide(Form(), "ColorScroll_1", 20);
    Slide(Form(), "HScroll1", 1);
    Slide(Form(), "HScroll1", 0);
    EXPECT_EQ(Save(), "");
}

TEST_F(SamusFormTest, HeatGlowRisesAndFallsAndSparesTheTimersAndTheEndWords) {
    Patch(kHeat, Bytes(16 * 34, 0xC5));
    // A row takes 34 bytes: a timer word, fifteen colours and an end word. Row 0 gets black
    // colours as the start of the glow. The C5 bytes left in the other rows must not influence the
    // result.
    Patch(kHeat + 2, Bytes(30, 0));
    Open();
    Choose(Form(), "Combo2", "Heat");
    // The fade sliders run blue, green, red, the reverse of the ColorScroll sliders. From black,
    // -32 makes green rise by 1 a row and -16 makes blue rise by 2, while the untouched red rises
    // by 4.
    Slide(Form(), "RGBFadeScroll1_1", -32);
    Slide(Form(), "RGBFadeScroll1_0", -16);
    Click(Form(), "Command1_4");
    Save();
    const RomImage image = Image();
    for (int row = 0; row < 16; ++row) {
        // The glow climbs from row 0 to row 7 and mirrors back from row 8 to row 15. The peak at
        // step 7 is red 28, green 7, blue 14, or 38FC, so no channel reaches its limit of 31.
        const int step = std::min(row, 15 - row);
        const auto color = std::uint16_t(4 * step | step << 5 | 2 * step << 10);
        EXPECT_EQ(image.Word(kHeat + 34 * row), 0xC5C5) << row;
        EXPECT_THAT(image.ReadArray<std::uint16_t>(kHeat + 34 * row + 2, 15), testing::Each(color)) << row;
        EXPECT_EQ(image.Word(kHeat + 34 * row + 32), 0xC5C5) << row;
    }
}

TEST_F(SamusFormTest, NoToolRewritesTheTimersOfTheHeatRows) {
    // 768 bytes are 256 colours of three bytes, here with every channel at 15.
    WriteFile(Path("gray.pal"), Bytes(768, 0x0F));
    const PcOffset kSuits[] = {0x6E466, 0x6E692, 0x6E8BE};
    const struct {
        const char* Name;
        std::function<void(SamusFormTest&)> Use;
    } kTools[] = {
        {"heat glow", [](SamusFormTest& test) { Click(test.Form(), "Command1_4"); }},
        {"wash out", [](SamusFormTest& test) { Click(test.Form(), "Command1_3"); }},
        {"rows alike",
         [](SamusFormTest& test) {
             // The tool copies the selected row over the others, so a row is selected first.
             Click(test.Form(), "Option1_5");
             Click(test.Form(), "Command1_2");
         }},
        {"black row pasted", [](SamusFormTest& test) { Click(test.Form(), "Command1_1"); }},
        {"import",
         [](SamusFormTest& test) {
             test.User().WillChoose(test.Path("gray.pal"));
             Click(test.Form(), "LoadTPL1");
         }},
    };
    Open();
    for (int suit = 0; suit < 3; ++suit) {
        // Each row of the effect's script begins with its timer and ends with a word of the script.
        const RomImage before = Image();
        for (int row = 0; row < 16; ++row) {
            // Confirms that rows really start every 34 bytes; otherwise the comparisons below
            // could pass on words that are no timers.
            EXPECT_THAT(before.Word(kSuits[suit] + 34 * row), testing::AnyOf(0x0010, 0x0004)) << row;
        }
        Choose(Form(), "Combo1", QStringList{"Samus", "Varia", "Gravity"}[suit]);
        for (const auto& tool : kTools) {
            SCOPED_TRACE(tool.Name);
            Choose(Form(), "Combo2", "Heat");
            tool.Use(*this);
            // A tool that did nothing would also leave the timers alone, so each must be seen to
            // change something.
            EXPECT_NE(Save(), "");
            for (int row = 0; row < 16; ++row) {
                const PcOffset record = kSuits[suit] + 34 * row;
                EXPECT_EQ(BytesAt(record, 2), HexText(before.Span(record, 2))) << row;
                EXPECT_EQ(BytesAt(record + 32, 2), HexText(before.Span(record + 32, 2))) << row;
            }
            // Puts the whole image back, so that the next tool meets the same rows and its save
            // has something to change.
            Patch(0, before.File());
        }
    }
}

TEST_F(SamusFormTest, AHeatTimerCannotBeChosenForAnEdit) {
    Open();
    Choose(Form(), "Combo2", "Heat");
    // What stands where colour 0 is would be taken for the preview's background.
    EXPECT_EQ(PreviewAt(kBackground), qRgb(0, 0, 0));
    // In other palettes a click on the background selects colour 0 of the row. Here that place
    // holds a timer, so the click must select nothing.
    Click(Find(Form(), "PalettePreview"), kBackground);
    // Swatches 32 and 48 are the first places of rows 2 and 3, which are timers too: one is tried
    // as a source, the other as the target of a drag.
    ClickSwatch(32);
    DragMouse(Find(Form(), "Label1_6"), {5, 5}, Swatches(), Middle(48));
    EXPECT_EQ(Save(), "");

    // The edit goes to colour 1, which was chosen when the set was read.
    RomImage expected = Image();
    expected.WriteWord(kHeat + 2, expected.Word(kHeat + 2) | 0x1F);
    Slide(Form(), "ColorScroll_0", 31);
    Save();
    EXPECT_EQ(Differences(expected.File(), Image().File()), "");

    // Nor does it go out as a colour.
    Click(Form(), "Option1_1");
    Click(Form(), "SaveTPL1");
    // Three signature letters and a zero come first, then the row's colour 0 as red, green and
    // blue. A timer of 0010 read as a colour would give 80 00 00 here instead of black.
    EXPECT_EQ(HexText(ByteSpan(ReadFile(Path("Samus.tpl"))).first(7)), "54 50 4C 00 00 00 00");
}

TEST_F(SamusFormTest, PaletteBlendsEndWhereTheGamesCodeBegins) {
    constexpr PcOffset kBlends = 0x4AA02;
    // 128 colours of two bytes take 0x100 bytes, so the code starts right behind the last blend.
    constexpr PcOffset kCode = 0x4AB02;
    WriteFile(Path("gray.pal"), Bytes(768, 0x0F));
    Open();
    Slide(Form(), "HScroll1", 1);
    Choose(Form(), "Combo3", "Palette Blends");
    EXPECT_TRUE(Find(Form(), "Option1_7").isVisible());
    EXPECT_FALSE(Find(Form(), "Option1_8").isVisible());
    EXPECT_EQ(Save(), "");

    RomImage expected = Image();
    const ByteSpan stored_row_2 = expected.Span(kBlends + 64, 32);
    // The row is copied out first because the span looks into the same image that the loop below
    // writes to.
    const Bytes row_2(stored_row_2.begin(), stored_row_2.end());
    for (int row = 0; row < 8; ++row) expected.WriteBytes(kBlends + 32 * row, row_2);
    Click(Form(), "Option1_2");
    Click(Form(), "Command1_2");
    Save();
    // Comparing whole images also catches a write outside the blends, which a look at the eight
    // rows would miss.
    EXPECT_EQ(Differences(expected.File(), Image().File()), "");

    const RomImage before = Image();
    Click(Form(), "Command1_4");
    EXPECT_NE(Save(), "");
    EXPECT_EQ(HexText(Image().Span(kCode, 0x100)), HexText(before.Span(kCode, 0x100)));

    User().WillChoose(Path("gray.pal"));
    Click(Form(), "LoadTPL1");
    // The expectation starts again from the present image, since the glow has changed the blends
    // in the meantime.
    expected = Image();
    expected.WriteBytes(kBlends, Encode(std::vector<std::uint16_t>(128, 0x0421)));
    Save();
    EXPECT_EQ(Differences(expected.File(), Image().File()), "");
}

TEST_F(SamusFormTest, WashOutFadesRowZeroAndKeepsRedRed) {
    // 001C is red 28 with no green or blue, shown as 28 * 8 = 224.
    Patch(kSpeedBoost, "1C 00");
    Open();
    Choose(Form(), "Combo2", "Speed Boost");
    const QRgb hidden = Swatches().Color(64);
    // Selecting row 2 shows that the fade starts from row 0 whichever row is selected.
    Click(Form(), "Option1_2");
    Click(Form(), "Command1_3");
    // Red rises by a half in each row, and halves go to the even neighbour.
    EXPECT_EQ(Swatches().Color(0), qRgb(224, 0, 0));
    EXPECT_EQ(Swatches().Color(16), qRgb(224, 32, 32));
    EXPECT_EQ(Swatches().Color(32), qRgb(232, 64, 64));
    EXPECT_EQ(Swatches().Color(48), qRgb(240, 96, 96));
    // Swatch 64 lies past the four rows of this palette, so the tool must leave it as it was.
    EXPECT_EQ(Swatches().Color(64), hidden);

    // This slider governs red. At -1 the rise overshoots and is held at 255. Green stays at 96
    // after the second click, so the fade starts anew from row 0 and does not add to the last one.
    Slide(Form(), "RGBFadeScroll1_2", -1);
    Click(Form(), "Command1_3");
    EXPECT_EQ(Swatches().Color(48), qRgb(255, 96, 96));
    Save();
    // 319F is red 31, green 12 and blue 12, the first colour of row 3, 96 bytes in.
    EXPECT_EQ(BytesAt(kSpeedBoost + 96, 2), "9F 31");
}

TEST_F(SamusFormTest, CopiesRowsAndDraggedColors) {
    // Fills the rows with bytes 1 to 4, so a copied colour tells which row it came from.
    for (int row = 0; row < 4; ++row) Patch(kSpeedBoost + 32 * row, Bytes(32, std::uint8_t(row + 1)));
    Open();
    Choose(Form(), "Combo2", "Speed Boost");
    Click(Form(), "Option1_1");
    Click(Form(), "Command1_0");
    Click(Form(), "Option1_3");
    Click(Form(), "Command1_1");
    EXPECT_EQ(Save(), "0D9B80: " + HexText(Bytes(32, 2)));

    ClickSwatch(40);
    // The label carries the selected colour, here swatch 40 from row 2. Swatch 1 takes it, but
    // swatch 64 is not part of this palette, so the second drop changes nothing.
    DragMouse(Find(Form(), "Label1_6"), {5, 5}, Swatches(), Middle(1));
    DragMouse(Find(Form(), "Label1_6"), {5, 5}, Swatches(), Middle(64));
    EXPECT_EQ(Save(), "0D9B22: 03 03");

    Click(Form(), "Option1_2");
    Click(Form(), "Command1_2");
    // Swatch 1 already holds 0303 and splits the first run. The 60 bytes are the other 28 of row 0
    // and the 32 of row 1; row 2 is the source and does not change.
    EXPECT_EQ(Save(),
              "0D9B20: 03 03; 0D9B24: " + HexText(Bytes(60, 3)) + "; 0D9B80: " + HexText(Bytes(32, 3)));
}

TEST_F(SamusFormTest, ThePreviewWearsTheSelectedRowAndSelectsWhatIsClicked) {
    constexpr QPoint kVisor(96, 34);
    Patch(kSpeedBoost + 32, Bytes(32, 0));
    // Colour 4 of row 1 becomes pure green, 03E0, and is the colour in which the preview draws the
    // pixel at kVisor.
    Patch(kSpeedBoost + 32 + 8, "E0 03");
    Open();
    Choose(Form(), "Combo2", "Speed Boost");
    Click(Form(), "Option1_1");
    EXPECT_EQ(PreviewAt(kVisor), qRgb(0, 248, 0));

    Click(Find(Form(), "PalettePreview"), kVisor);
    Slide(Form(), "ColorScroll_0", 2);
    EXPECT_EQ(PreviewAt(kVisor), qRgb(16, 248, 0));
    // The click selected colour 4 of row 1, which is 32 + 8 bytes into the palette. Red 2 turns
    // 03E0 into 03E2, so the high byte stays.
    EXPECT_EQ(Save(), "0D9B48: E2");
}

TEST_F(SamusFormTest, ChargeReleaseIsOneColor) {
    Patch(0x8D7A2, "00 00");
    Open();
    Choose(Form(), "Combo2", "Charge Release");
    // A click in this second field sets the selected colour from the place that was hit: here
    // green 31 and blue 2, stored as 0BE0. The preview then wears that single colour throughout.
    Click(Find(Form(), "PalettePreview1"), QPoint(95, 6));
    EXPECT_EQ(PreviewAt(kBackground), qRgb(0, 248, 16));
    EXPECT_EQ(PreviewAt({96, 96}), qRgb(0, 248, 16));
    EXPECT_EQ(Save(), "08D7A2: E0 0B");
}

TEST_F(SamusFormTest, ATypedPaletteMustLieInTheImage) {
    Open();
    // 256 colours from 2FFE00 end exactly at 300000, the end of the image. One byte further on,
    // the last colour would be cut in half.
    ChooseTyped("2FFE00", "FF");
    EXPECT_EQ(ShownSwatches(), 256);
    ClickSwatch(255);
    Slide(Form(), "ColorScroll_0", 30);
    EXPECT_EQ(Save(), "2FFFFE: FE 7F");

    Type(Form(), "PalSetAddText1", "2FFE01");
    EXPECT_EQ(ShownSwatches(), 0);
    EXPECT_TRUE(Find(Form(), "PastEndNote").isVisible());
    // Nothing works on the colours that are no longer shown.
    const char* kTools[] = {"Command1_1", "Command1_4", "SaveTPL1", "LoadTPL1", "ColorScroll_0", "Command3"};
    for (const char* tool : kTools) EXPECT_FALSE(Find(Form(), tool).isEnabled()) << tool;
    Click(Form(), "Command1_1");
    EXPECT_EQ(Save(), "");

    // An empty box counts as index 0. A single colour fits at 2FFE01, so the swatch and the tools
    // come back without a new choice of palette.
    Type(Form(), "MaxColText1", "");
    EXPECT_EQ(ShownSwatches(), 1);
    for (const char* tool : kTools) EXPECT_TRUE(Find(Form(), tool).isEnabled()) << tool;
    EXPECT_THAT(User().TakeTexts(), testing::IsEmpty());
}

TEST_F(SamusFormTest, ExportsTheSelectedRowUnderTheSuitsName) {
    Patch(0xD9920 + 32, "1F 40");
    Open();
    Choose(Form(), "Combo1", "Varia");
    Choose(Form(), "Combo2", "Charge");
    Click(Form(), "Option1_1");
    Click(Form(), "SaveTPL1");
    const Bytes file = ReadFile(Path("Varia.tpl"));
    EXPECT_EQ(HexText(ByteSpan(file).first(7)), "54 50 4C 00 F8 00 80");
    // The selected row fills the first 16 colours, which end at 4 + 16 * 3 = 52. The remaining 240
    // colours are written as black.
    EXPECT_EQ(Bytes(file.begin() + 52, file.end()), Bytes(720, 0));
}

TEST_F(SamusFormTest, ImportsAllSwatchesButSavesOnlyThoseShown) {
    WriteFile(Path("gray.pal"), Bytes(768, 0x0F));
    // Two bytes more than the 16 colours, so that a seventeenth colour written by the save would
    // show up as a difference.
    Patch(kDefault, Bytes(34, 0));
    Open();
    User().WillChoose(Path("gray.pal"));
    Click(Form(), "LoadTPL1");
    // The swatch keeps the imported 15 exactly. Saving reduces it to five bits, 15 / 8 = 1 in each
    // channel, which makes 0421.
    EXPECT_EQ(Swatches().Color(255), qRgb(15, 15, 15));
    EXPECT_EQ(Changes(), "");
    EXPECT_EQ(Save(), "0D9400: " + HexText(Encode(std::vector<std::uint16_t>(16, 0x0421))));
}

TEST_F(SamusFormTest, TheHiddenButtonExplainsTheBoxes) {
    Open();
    Slide(Form(), "HScroll1", 1);
    auto& button = Find<QPushButton>(Form(), "Command2");
    EXPECT_FALSE(button.isVisible());
    // A mouse click cannot reach a hidden button, so its slot is called directly.
    button.click();
    EXPECT_EQ(User().TakePrompts().at(0).Title, "And you said you were a genius!");
}

TEST_F(SamusFormTest, APaletteBeyondACutOffImageIsReported) {
    // The image still holds the default palette at D9400, so the form opens, but Gold Torizo at
    // 150787 lies beyond its end.
    WriteFile(ImagePath(), Bytes(0x100000, 0xFF));
    Open();
    Slide(Form(), "HScroll1", 1);
    Choose(Form(), "Combo3", "Gold Torizo");
    EXPECT_THAT(User().TakeTexts(), testing::SizeIs(1));
    EXPECT_FALSE(Find(Form(), "Command3").isEnabled());

    // Now even the palette that is read first is out of reach, and the constructor throws.
    WriteFile(ImagePath(), Bytes(0x80000, 0xFF));
    EXPECT_THROW(SamusForm{Doc()}, RomError);
}

}  // namespace
}  // namespace telvo
