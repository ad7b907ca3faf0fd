/*
 * Drives the graphic editor's rip and import items, its pointer pop-ups and its special graphics
 * controls as a user would, then compares files, shown texts and the image's bytes. The fixture
 * opens the sample room, `Patch` moves or damages blocks, and `Open` builds a new window over
 * them. Answers and file choices are queued, so they must be given before the click that asks for
 * them. Taking the texts empties the list, so a later check sees just what came after.
 */
#include <QFile>

#include "graphics_test.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using GraphicsFilesTest = GraphicEditorTest;

TEST_F(GraphicsFilesTest, ExportThenImportChangesNothingAndAsksNothing) {
    struct Case {
        PcOffset Block;
        QString Export, Import, File, Message;
    };
    Open();
    for (const Case& part :
         {Case{kCREGraphics, "RipSaveCommand1_0", "RipSaveCommand1_3", "game_CRE.gfx", "CRE"},
          {kSceneryGraphics, "RipSaveCommand1_1", "RipSaveCommand1_4", "game_001.gfx", "URE"}}) {
        // The byte behind the stream is now taken, so the recompressed stream must be no longer
        // than the one it replaces. A longer one would bring up a question and break the exact
        // list of texts below.
        LeaveNoRoom(part.Block);
        Menu(part.Export);
        EXPECT_EQ(ReadFile(Path(part.File)), Unpacked(part.Block));
        Import(part.Import, ReadFile(Path(part.File)));
        // Read after the import, so this is the size of the stream that the import left in the
        // image.
        const QString size = QString::number(Image().Decompress(part.Block).StreamSize, 16).toUpper();
        EXPECT_THAT(User().TakeTexts(),
                    ElementsAre(part.Message + " graphics ripped to:\n" + ShownPath(part.File),
                                "Recompressed size = $" + size));
        EXPECT_EQ(Changes(), "");
    }
}

TEST_F(GraphicsFilesTest, ImportedTilesShowInTheSheetButForThoseThatStayEmpty) {
    // 0x5000 bytes are 640 tiles of 32 bytes, and with all bits set every pixel has colour 15 of
    // its row.
    const Bytes white(0x5000, 0xFF);
    Open();
    Import("RipSaveCommand1_4", white);
    EXPECT_EQ(Unpacked(kSceneryGraphics), white);
    EXPECT_EQ(ReadFile(Folder().File("temp/ure.gfx")), white);
    // Row 31 becomes the top row, so row 35 is drawn as the fifth. At 16 tiles a row its last cell
    // is tile 575, and the next cell is tile 576, at byte 0x4800 of the import. That one is black
    // although the image holds FF for it.
    Slide(Editor(), "Menu8x8VScroll1", 31);
    EXPECT_EQ(PixelOf("Picture2", Cell(15, 35 - 31)), qRgb(255, 255, 255));
    EXPECT_EQ(PixelOf("Picture2", Cell(0, 36 - 31)), qRgb(0, 0, 0));
    // The tile stays the same and its colour 15 changes, so the option recolours the sheet.
    Click(Editor(), "Option1_4");
    EXPECT_EQ(PixelOf("Picture2", Cell(15, 35 - 31)), qRgb(255, 255, 239));
}

TEST_F(GraphicsFilesTest, TheCREGoesWhereThePatchForSeveralOfThemPoints) {
    // These bytes and the room's value of 3 are in place before `Open`; together they send the
    // import to the free space instead of `kCREGraphics`.
    Patch(0x16413, "20");
    Patch(0x17FA9, Encode(PcToSnes(sample::kFreeSpaceAfterLevelData)));
    Doc().EditRoom([](Room& room) { room.CurrentState.RoomVarPointer = 3; });
    Open();
    Import("RipSaveCommand1_3", Bytes(0x3000, 7));
    EXPECT_EQ(Unpacked(sample::kFreeSpaceAfterLevelData), Bytes(0x3000, 7));
}

TEST_F(GraphicsFilesTest, UnusableFilesAreRefused) {
    Open();
    // An empty choice stands for a cancelled file dialog. The refusals follow the order of the
    // texts below: no choice, a CRE one byte over 0x3000, an empty file, and scenery one byte over
    // 0x10000.
    User().WillChoose({});
    Menu("RipSaveCommand1_3");
    Import("RipSaveCommand1_3", Bytes(0x3001));
    Import("RipSaveCommand1_4", Bytes());
    Import("RipSaveCommand1_4", Bytes(0x10001));
    EXPECT_THAT(User().TakeTexts(),
                ElementsAre("No GFX file chosen!", "What did you do?!!\nAre you sure this is the CRE?",
                            "No file, so nothing will be done.",
                            "The file has $10001 bytes, but the game takes at most $10000."));
    // The noise has an accepted length but does not compress, so its stream outgrows the old one's
    // place. Enter takes the default answer, which must leave the image as it was.
    User().WillPressEnter();
    Import("RipSaveCommand1_3", Noise(0x3000));
    EXPECT_EQ(Changes(), "");
}

TEST_F(GraphicsFilesTest, GraphicsThatDoNotUnpackAreReportedAndNotRipped) {
    // FF as the first byte ends the stream at once, so there is nothing to write to game_001.gfx.
    Patch(kSceneryGraphics, "FF");
    Open();
    Menu("RipSaveCommand1_1");
    EXPECT_THAT(User().TakeTexts(),
                ElementsAre("File not found [" + ShownPath("program/files/temp/ure.gfx") + "]",
                            "Can't rip 0 tiles.\nThe data at $1D4629 decompresses to nothing."));
    EXPECT_FALSE(QFile::exists(Path("game_001.gfx")));
}

TEST_F(GraphicsFilesTest, OpeningTellsOfEachBlockThatUnpacksToMoreThanItsKindHolds) {
    // The message gives sizes in decimal: graphics of 0x8001 bytes are told as 32769 against at
    // most 32768.
    const std::tuple<PcOffset, const char*, int> cases[] = {
        {kCREGraphics, "CRE graphics", 0x8000},
        {kCRETable, "CRE tile table", 0x2000},
        {kSceneryGraphics, "scenery graphics", 0x8000},
        {kSceneryTable, "scenery tile table", 0x2000},
        {kPalette, "level palette", 0x200},
    };
    for (const auto& [block, name, capacity] : cases) {
        // Last the largest that fits, which then leaves the blocks of the next cases alone.
        for (const int size : {capacity + 1, capacity}) {
            Patch(block, RecompressBytes(Bytes(size)));
            Open();
            const QStringList texts = User().TakeTexts();
            if (size == capacity) {
                EXPECT_THAT(texts, ElementsAre()) << name;
                continue;
            }
            EXPECT_THAT(texts, ElementsAre(QString("The stream of the %1 at $%2 is damaged: it unpacks to %3 "
                                                   "bytes, and this kind of block holds at most %4.\n"
                                                   "A save writes only the new stream there.")
                                               .arg(name, QString::number(block, 16).toUpper())
                                               .arg(size)
                                               .arg(capacity)));
        }
    }
}

TEST_F(GraphicsFilesTest, CREGraphicsThatRunOnIntoTheTileTableAreToldAndTheirImportAsksFirst) {
    // With their end mark and the free space behind them set to 00, the graphics go on through the tile
    // table's stream and end where it ends, well within what graphics hold.
    const Bytes graphics = Unpacked(kCREGraphics);
    // The stream's size includes its end mark, so the mark is the last byte counted.
    const PcOffset end_mark = kCREGraphics + Image().Decompress(kCREGraphics).StreamSize - 1;
    Patch(end_mark, Bytes(kCRETable - end_mark));
    // The graphics' place is 0x1CA09D - 0x1C8000 = 0x209D bytes long; what the stream takes beyond
    // that lies in the table.
    const int run_on = Image().Decompress(kCREGraphics).StreamSize - (kCRETable - kCREGraphics);
    // Keeps the report for blocks that unpack to too much out of this test.
    ASSERT_LE(Unpacked(kCREGraphics).size(), 0x8000u);
    Open();
    EXPECT_THAT(
        User().TakeTexts(),
        ElementsAre(QString("The stream of the CRE graphics at $1C8000 is damaged: it runs on over the "
                            "start of the CRE tile table at $1CA09D, and ends %1 bytes past it.\n"
                            "A save writes only the new stream there.")
                        .arg(run_on)));

    // Taken after the damage, so the last comparison covers the import alone. The question comes
    // even though the imported tiles are the ones that the place held before: a stream that runs
    // into its neighbour has no room to count on, hence Allowed=0.
    const RomImage before = Image();
    User().WillPressEnter();
    Import("RipSaveCommand1_3", graphics);
    const std::vector<Prompt> prompts = User().TakePrompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1].Title, "Overwrite?");
    EXPECT_THAT(prompts[1].Text.toStdString(), testing::HasSubstr("Allowed=0 | Used="));
    EXPECT_EQ(Differences(before.File(), Image().File()), "");
}

TEST_F(GraphicsFilesTest, ThePopUpsGiveThePointers) {
    Open();
    Menu("PointerPopUpCommand1_0");
    // The scenery's three pointers lie three bytes apart and are shown with the offsets they lead
    // to, while the CRE's offsets are given directly.
    Menu("PointerPopUpCommand1_1");
    EXPECT_THAT(User().TakeTexts(), ElementsAre("Pointers for this CRE sheet are located at:\n\n"
                                                "   Table   = $1CA09D\n"
                                                "   Tiles   = $1C8000\n\n"
                                                "Palettes for CRE come from the Scenery Graphic Palette",
                                                "Pointers for this graphics sheet are located at:\n\n"
                                                "   Table   = $7E6A2 (points to: $20B6F6)\n"
                                                "   Tiles   = $7E6A5 (points to: $1D4629)\n"
                                                "   Palette = $7E6A8 (points to: $212D7C)\n"));
}

TEST_F(GraphicsFilesTest, ASpecialGraphicIsRippedAndSavedAtTheOffsetOfItsName) {
    constexpr PcOffset kFont3 = 0xBE7DE;
    Open();
    Choose(Editor(), "SpecialGFXCombo1_0", "Font 3");
    Choose(Editor(), "SpecialGFXCombo1_1", 2);
    Click(Editor(), "SpecialGFXRipSave1_0");
    EXPECT_THAT(User().TakeTexts(), ElementsAre("GFX save to:\n" + ShownPath("game_BE7DE.gfx") +
                                                "\n\nThese graphics are 2bpp/gb or 4bpp?"));
    EXPECT_EQ(ReadFile(Path("game_BE7DE.gfx")), Unpacked(kFont3));
    // With the next byte taken, saving the ripped file back must fit the old place.
    LeaveNoRoom(kFont3);
    User().WillChoose(Path("game_BE7DE.gfx"));
    Click(Editor(), "SpecialGFXRipSave1_1");
    EXPECT_EQ(Changes(), "");

    // Both arrays come from the same seed, so the longer one begins with the shorter one's bytes.
    // The first fits and is written; the second needs more room and is answered No. Comparing
    // whole arrays, length included, shows that it was not written.
    for (const Bytes& graphics : {Noise(0x100), Noise(0x800)}) {
        WriteFile(Path("font.gfx"), graphics);
        User().WillChoose(Path("font.gfx"));
        if (graphics.size() == 0x800) User().WillAnswer(Answer::No);
        Click(Editor(), "SpecialGFXRipSave1_1");
        EXPECT_EQ(Unpacked(kFont3), Noise(0x100));
    }
}

TEST_F(GraphicsFilesTest, ASpecialGraphicWithoutAnOffsetIsRefused) {
    // Index 0 is A6/.., which starts with hex digits but is no number as a whole; index 2 lies
    // behind the two lines that hold text.
    WriteFile(Folder().File("special_gfx.txt"), ToBytes("A6/..\r\nA80D8\r\n"));
    Open();
    for (const int graphic : {0, 2}) {
        Choose(Editor(), "SpecialGFXCombo1_0", graphic);
        Click(Editor(), "SpecialGFXRipSave1_1");
        // `value(0)` gives an empty string if nothing was shown, so the check fails instead of
        // reading past the list.
        EXPECT_THAT(User().TakeTexts().value(0).toStdString(), testing::HasSubstr("gives no offset"));
    }
}

}  // namespace
}  // namespace telvo
