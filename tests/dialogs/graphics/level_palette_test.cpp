/*
 * Tests how the graphic editor edits, saves, exports and imports the level palette, including
 * palettes that are damaged, misplaced, short or too long. Slides and drags change the window's
 * copy of the colours; the save item, or the option to save constantly, carries them into the
 * image and the room view. A save without an edit must leave the bytes as they are. Most tests
 * therefore patch the image, open the window, save once untouched or edited, and compare the
 * unpacked block or the whole file.
 */
#include "base/error.h"
#include "graphics_test.h"

namespace telvo {
namespace {

/// The pointer to the palette of set 1.
constexpr PcOffset kPalettePointer = 0x7E6A2 + 6;

// The text for a stream that gives no colours at all; one that gives too many has a text of its
// own. The place is inserted as written, so callers pass six hex digits.
QString LostPalette(const char* place) {
    return QString(
               "The stream of the level palette at $%1 is damaged: it does not unpack, so its colours are "
               "shown black.\nA save writes only the new stream there.")
        .arg(place);
}

class LevelPaletteTest : public GraphicEditorTest {
protected:
    // The palette is drawn 16 colours to a row, in cells 12 wide and 16 high. Colour 0x45 is
    // column 5 of row 4, so the click lands at (64, 68).
    void SelectColor(int index) {
        Click(Control("Palette1"), QPoint(index % 16 * 12 + 4, index / 16 * 16 + 4));
    }
    void Drag(const QString& from, const QString& to, QPoint end = {4, 4}) {
        DragMouse(Control(from), {4, 4}, Control(to), end);
    }
    // A row is 16 colours of two bytes.
    QString Row(int row) { return Unpacked(kPalette, row * 32, 32); }
};

TEST_F(LevelPaletteTest, AColorReachesTheImageAndTheRoomViewWhenSaved) {
    const Bytes before = Unpacked(kPalette);
    Open();
    SelectColor(0x45);
    EXPECT_EQ(Editor().windowTitle(), "69");
    Slide(Editor(), "RGBScroll1_2", 31);
    // The preview has steps of 3 pixels, with green across and blue down, so this picks green 2
    // and blue 5 and leaves red at 31.
    Click(Control("PalettePreview1"), QPoint(3 * 2 + 1, 3 * 5 + 1));
    // The window shows a colour part as its value times 8: 31, 2 and 5 become 248, 16 and 40.
    EXPECT_EQ(Editor().grab().toImage().pixel(2, Editor().height() - 2), qRgb(248, 16, 40));
    EXPECT_EQ(Changes(), "");

    Menu("PaletteCommand1");
    // Blue 5, green 2 and red 31 make 5 * 1024 + 2 * 32 + 31 = 145F, stored low byte first at 2 *
    // 0x45 = 8A.
    EXPECT_EQ(Differences(before, Unpacked(kPalette)), "00008A: 5F 14");
    // The room view also repeats a part's top bits at the bottom, so 31 becomes 255 and 5 becomes
    // 41.
    EXPECT_EQ(Doc().Sheet().PaletteRow(4)[5], qRgb(255, 16, 41));
    EXPECT_THAT(User().TakeTexts(), testing::IsEmpty());
}

TEST_F(LevelPaletteTest, ConstantlySaveWritesEachStep) {
    Open();
    Click(Editor(), "RealTimePalette1");
    // No colour was clicked, so this moves the blue of colour 0, which is selected on opening.
    // Blue 1 is 0400, stored as 00 04.
    Slide(Editor(), "RGBScroll1_0", 1);
    EXPECT_EQ(Unpacked(kPalette, 0, 2), "00 04");
    EXPECT_EQ(Doc().Sheet().PaletteRow(0)[0], qRgb(0, 0, 8));
}

TEST_F(LevelPaletteTest, TheHolderCarriesARowEvenIntoTheNextOpening) {
    const QString held = Row(4);
    const QString selected = Unpacked(kPalette, 2 * 0x21, 2);
    Open();
    Drag("TileTablePalette2_4", "TileTableFrame1_3", {3, 3});
    EXPECT_EQ(PixelOf("Palette2", {8 * 12 + 4, 4}), PixelOf("Palette1", {8 * 12 + 4, 4 * 16 + 4}));

    Open();
    // The new window draws the holder black, yet the drags below still deliver the row picked up
    // in the window before.
    EXPECT_EQ(PixelOf("Palette2", {8 * 12 + 4, 4}), qRgb(0, 0, 0));
    SelectColor(0x21);
    Drag("Palette2", "TileTablePalette2_3");
    // Pixel row 2 * 16 + 15 is the last one of palette row 2, so the drop must still count for
    // that row.
    Drag("Palette2", "Palette1", {100, 2 * 16 + 15});
    Menu("PaletteCommand1");
    EXPECT_EQ(Row(3), held);
    // Colour 0x21 is colour 1 of row 2 and is selected, so it keeps its old value while the rest
    // of the row is replaced. In the hex text a byte takes three characters, so its two bytes are
    // the 5 characters from position 6.
    EXPECT_EQ(Row(2), QString(held).replace(6, 5, selected));
}

TEST_F(LevelPaletteTest, APaletteLongerThanItsRoomIsAskedAbout) {
    const int size = Image().Decompress(kPalette).StreamSize;
    const Bytes colors = Unpacked(kPalette);
    // A set has 9 bytes of pointers with the palette's at 6, so this is the palette pointer of the
    // next set. Where it leads is where this palette's room ends.
    const PcOffset next_pointer = 0x7E6A2 + 9 + 6;
    Open();
    // Patched after `Open`, so the window still has the old colours while the image holds black
    // ones, and the save has something to write. The next palette starts right behind the old
    // stream, which therefore just fits.
    Patch(kPalette, RecompressBytes(Bytes(256)));
    Patch(next_pointer, Encode(PcToSnes(kPalette + size)));
    Menu("PaletteCommand1");
    EXPECT_THAT(User().TakeTexts(), testing::IsEmpty());
    EXPECT_EQ(Unpacked(kPalette), colors);

    // The next palette now starts one byte earlier, so the same stream is one byte too long.
    Patch(next_pointer, Encode(PcToSnes(kPalette + size - 1)));
    Patch(kPalette, RecompressBytes(Bytes(256)));
    User().WillAnswer(Answer::No);
    Menu("PaletteCommand1");
    User().WillPressEnter();
    Menu("PaletteCommand1");
    const std::vector<Prompt> prompts = User().TakePrompts();
    ASSERT_EQ(prompts.size(), 4u);
    // The title gives both numbers one below the byte counts: a room of size - 1 is shown as size
    // - 2, and a stream of size as size - 1.
    EXPECT_EQ(prompts[0].Title, QString("Allowed=%1 | Used=%2").arg(size - 2).arg(size - 1));
    EXPECT_EQ(prompts[1].Title, "Overwrite?");
    // Neither No nor Enter lets a save through.
    EXPECT_EQ(Changes(), "");

    User().WillAnswer(Answer::Yes);
    Menu("PaletteCommand1");
    EXPECT_EQ(Unpacked(kPalette).size(), 256u);
}

TEST_F(LevelPaletteTest, ColorsThatTheImageHoldsAreWrittenAsTheyWere) {
    Bytes colors = Unpacked(kPalette);
    colors[2 * 5 + 1] |= 0x80;  // The console ignores this bit.
    colors[2 * 6] = colors[2 * 6 + 1] = 0;
    // Stored as one literal, which is longer than the palette's place, so it goes to free space.
    Bytes unpacked_stream = HexBytes("E0 FF");
    unpacked_stream.insert(unpacked_stream.end(), colors.begin(), colors.end());
    unpacked_stream.push_back(0xFF);
    constexpr PcOffset kPlace = sample::kFreeSpaceInBankB4;
    Patch(kPalettePointer, Encode(PcToSnes(kPlace)));
    Patch(kPlace, unpacked_stream);
    Open();
    // Nothing was edited, so both the ignored bit and the way the stream is packed must stay.
    Menu("PaletteCommand1");
    EXPECT_EQ(Changes(), "");

    SelectColor(6);
    Slide(Editor(), "RGBScroll1_2", 1);
    Menu("PaletteCommand1");
    // Red 1 in colour 6 changes the byte at 2 * 6 = 0C alone; the ignored bit of colour 5 outlives
    // the recompression.
    EXPECT_EQ(Differences(colors, Unpacked(kPlace)), "00000C: 01");
}

TEST_F(LevelPaletteTest, APaletteOfAnyLengthKeepsWhatTheEditorDoesNotShow) {
    constexpr PcOffset kPlace = sample::kFreeSpaceInBankB4;
    Patch(kPalettePointer, Encode(PcToSnes(kPlace)));
    // All that the console holds, with colour 5 black and the bit that the console ignores set.
    Bytes full = Noise(0x200);
    full[2 * 5] = 0x00;
    full[2 * 5 + 1] = 0x80;
    Bytes full_edited = full;
    // Red 31 fills the low five bits; the high byte keeps its 80.
    full_edited[2 * 5] = 0x1F;
    // 32 colours and half of one, which the editor shows black; colour 40 lengthens it.
    const Bytes short_palette = Noise(0x41);
    // The odd byte is dropped, colours 32 to 39 are filled in black, and colour 40 ends the
    // palette at 82 bytes.
    Bytes short_edited(short_palette.begin(), short_palette.begin() + 0x40);
    short_edited.resize(2 * 40);
    Append(short_edited, HexBytes("1F 00"));
    const std::tuple<Bytes, int, Bytes> cases[] = {
        {full, 5, full_edited},
        {short_palette, 40, short_edited},
    };
    for (const auto& [stored, edited_color, edited] : cases) {
        Patch(kPlace, RecompressBytes(stored));
        Open();
        Menu("PaletteCommand1");
        EXPECT_EQ(Changes(), "") << stored.size();

        SelectColor(edited_color);
        Slide(Editor(), "RGBScroll1_2", 31);
        Menu("PaletteCommand1");
        EXPECT_EQ(Differences(edited, Unpacked(kPlace)), "") << stored.size();
    }
    // Even the lengthened palette goes into free space, so no question is due.
    EXPECT_THAT(User().TakePrompts(), testing::IsEmpty());
}

TEST_F(LevelPaletteTest, APaletteOverOtherBytesIsReportedAndOnlyFreeBytesAreItsRoom) {
    const Bytes graphics = Unpacked(kSceneryGraphics);
    // Only as much as a palette holds; the edit gives colour 0 red 31 for 27.
    Bytes graphics_edited(graphics.begin(), graphics.begin() + 0x200);
    graphics_edited[0] = 0xFF;
    // The number is the room that the question must state: the lone FF counts as one free byte,
    // while a place that begins with other data has none. The edited bytes are what the save must
    // pack: from a lost palette, just colour 0 with red 31.
    const std::tuple<PcOffset, const char*, QString, int, Bytes> cases[] = {
        {kPalette, "FF", LostPalette("212D7C"), 1, HexBytes("1F 00")},
        // A copy from two bytes back, where there are none yet.
        {kPalette, "C3 02", LostPalette("212D7C"), 0, HexBytes("1F 00")},
        {kSceneryGraphics, "",
         "The stream of the level palette at $1D4629 is damaged: it unpacks to 20480 bytes, "
         "and this kind of block holds at most 512.\nA save writes only the new stream there.",
         0, graphics_edited},
    };
    for (const auto& [place, start, message, room, edited] : cases) {
        Patch(kPalettePointer, Encode(PcToSnes(place)));
        Patch(place, HexBytes(start));
        const RomImage before = Image();
        Open();
        EXPECT_THAT(User().TakeTexts(), testing::ElementsAre(message));
        // Saving without an edit must not repair or replace the damaged stream.
        Menu("PaletteCommand1");
        EXPECT_EQ(Changes(), "") << start;
        // A room without colours tells of its damaged sheet again, as when it was opened.
        User().TakeTexts();

        Slide(Editor(), "RGBScroll1_2", 31);
        const Bytes stream = RecompressBytes(edited);
        User().WillPressEnter();
        Menu("PaletteCommand1");
        const std::vector<Prompt> prompts = User().TakePrompts();
        ASSERT_EQ(prompts.size(), 1u) << start;
        EXPECT_EQ(prompts[0].Title, "Overwrite?");
        // Unlike the title in the test of a palette that is too long, this text gives the plain
        // byte counts.
        EXPECT_THAT(
            prompts[0].Text.toStdString(),
            testing::StartsWith(QString("The level palette at $%1 will overwrite the data that follows.\n"
                                        "Allowed=%2 | Used=%3\n")
                                    .arg(PadHex(place, 6))
                                    .arg(room)
                                    .arg(stream.size())
                                    .toStdString()));
        EXPECT_EQ(Changes(), "") << start;

        User().WillAnswer(Answer::Yes);
        Menu("PaletteCommand1");
        User().TakePrompts();
        // Yes writes the new stream at the same place and nothing else, so the pointer and the
        // bytes behind the stream must match the image from before.
        RomImage expected = before;
        expected.WriteBytes(place, stream);
        EXPECT_EQ(Differences(expected.File(), Image().File()), "") << start;
    }
}

TEST_F(LevelPaletteTest, APalettePastTheEndOfTheImageIsReportedAndNotWritten) {
    Patch(kPalettePointer, Encode(PcToSnes(0x300000)));
    Open();
    EXPECT_THAT(User().TakeTexts(), testing::ElementsAre(LostPalette("300000")));
    Menu("PaletteCommand1");
    EXPECT_EQ(Changes(), "");
    // A room without colours tells of its damaged sheet again, as when it was opened.
    User().TakeTexts();

    Slide(Editor(), "RGBScroll1_2", 31);
    Menu("PaletteCommand1");
    // The range is that of the new stream: a header byte, the two bytes of colour 0 and the end
    // mark, 4 bytes from $300000 to $300003.
    EXPECT_EQ(User().TakeTexts(),
              QStringList(ImagePath() + "\n\nThe file is too short: it ends at $300000, and the data "
                                        "lies at $300000 to $300003."));
    EXPECT_EQ(Changes(), "");
}

TEST_F(LevelPaletteTest, TheUserLimitsTheLastPalette) {
    Doc().ChooseGraphicSet(17);
    Open();
    // Noise does not compress, so the stream is longer than either limit and the save has to ask.
    Import("LoadPaletteFile1", Noise(768), "noise.pal");
    for (const auto& [limit, title] :
         {std::pair(Answer::Yes, "Allowed=212 "), {Answer::No, "Allowed=255 "}}) {
        // The first answer picks the limit, 212 for Yes or 255 for No; the second refuses the
        // save, so the next round starts from the same image.
        User().WillAnswer(limit);
        User().WillAnswer(Answer::No);
        Menu("PaletteCommand1");
        EXPECT_THAT(User().TakePrompts().at(1).Title.toStdString(), testing::StartsWith(title));
    }
    EXPECT_EQ(Changes(), "");
}

TEST_F(LevelPaletteTest, AnExportedPaletteUndoesLaterEdits) {
    Open();
    Menu("SavePaletteFile1");
    EXPECT_EQ(User().TakeTexts(), QStringList("Palette saved to \"" + ShownPath("game_001.tpl") + "\""));
    SelectColor(127);
    Slide(Editor(), "RGBScroll1_1", 3);
    User().WillChoose(Path("game_001.tpl"));
    Menu("LoadPaletteFile1");
    // Loading a palette moves the selection back to colour 0.
    EXPECT_EQ(Editor().windowTitle(), "0");
    Menu("PaletteCommand1");
    EXPECT_EQ(Changes(), "");
    EXPECT_THAT(User().TakeTexts(), testing::IsEmpty());
}

TEST_F(LevelPaletteTest, AColorIsExportedAtFullStrengthUntilItIsSelected) {
    Patch(kPalette, RecompressBytes(Bytes(256, 0xFF)));
    Open();
    SelectColor(2);
    Menu("SavePaletteFile1");
    const Bytes file = ReadFile(Path("game_001.tpl"));
    // Four bytes precede the colours, which take three bytes each. Colour 0, selected on opening,
    // and colour 2, selected by the click, come out as 31 * 8 = F8; colour 1 was not selected and
    // keeps FF.
    EXPECT_EQ(HexText(ByteSpan(file).subspan(4, 9)), "F8 F8 F8 FF FF FF F8 F8 F8");
}

TEST_F(LevelPaletteTest, AnImageThatIsCutOffOpensNoWindow) {
    // The cut at 78000 lies before the set's pointers at 7E6A2, so the editor cannot find its
    // blocks.
    WriteFile(ImagePath(), Image().Span(0, 0x78000));
    EXPECT_THROW(Open(), RomError);
}

}  // namespace
}  // namespace telvo
