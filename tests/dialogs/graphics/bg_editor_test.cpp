/*
 * Tests the editor of compressed background maps and the function that stamps the block clipboard
 * into a map. OpenMap writes a small compressed map into the image and opens the editor on it; the
 * test paints, imports or mirrors, and SavedChanges saves through the menu and compares the
 * unpacked result with the map it started from. Menu entry 0 rips the map from the image again, 1
 * imports a file, 2 exports one and 3 saves. Other tests compare whole images, to prove that a
 * save touches no byte outside the new stream.
 */
#include "dialogs/graphics/bg_editor.h"

#include "dialogs/graphics/clipboard_stamp.h"
#include "game/compressed_block.h"
#include "graphics_test.h"

namespace telvo {
namespace {

using testing::ElementsAre;

constexpr PcOffset kMap = sample::kLongBackgroundMap;

class BGEditorTest : public GraphicsTest<BG_Editor> {
protected:
    BGEditorTest() { Doc().OpenRoom(sample::kRoomWithLongBackground); }

    /// Opens the editor on a map of `size` bytes that is zero after its first words.
    void OpenMap(const char* first_words, int size = 2048) {
        map_ = HexBytes(first_words);
        map_.resize(size);
        // Clears the former stream, so that nothing of it is left behind a shorter new one.
        Patch(kMap, Bytes(0x400, 0xFF));
        Patch(kMap, RecompressBytes(map_));
        Open(kMap);
    }

    QWidget& Map() { return Control("BGPicture1"); }
    QString SavedChanges() {
        Menu("BGCommand1_3");
        // Compares with the map as OpenMap made it, and not with the last save.
        return Differences(map_, Unpacked(kMap));
    }
    /// The notice with which the save of a changed map begins.
    static auto SizeBox() {
        return testing::Truly([](const QString& text) { return text.startsWith("Recompressed size is: $"); });
    }

private:
    Bytes map_;
};

TEST_F(BGEditorTest, OpensOnlyOnABackgroundThatItKnows) {
    const auto open = [this] { BG_Editor::Open(Doc()); };
    WithWindow("BG_Editor", open,
               [](QWidget& window) { EXPECT_EQ(window.windowTitle(), "Background located at:  $1CA9AB"); });
    // 7FFF lies below 8000 and is no pointer at all; F000 is one, but leads to no background that
    // the editor can read.
    for (const std::uint16_t pointer : {0x7FFF, 0xF000}) {
        Doc().EditRoom([=](Room& room) { room.CurrentState.BGDataPointer = pointer; });
        open();
    }
    EXPECT_THAT(User().TakeTexts(), ElementsAre("Room doesn't use a valid background pointer.",
                                                "Apparently an unidentified background format?"));
}

TEST_F(BGEditorTest, PaintsATileOfTheSheetInTheChosenRow) {
    // FFFF has the priority bit set and the word after it has not, so the two painted cells can
    // show what becomes of that bit.
    OpenMap("FF FF");
    Slide(Editor(), "Menu8x8VScroll1", 5);
    // A cell is 16 pixels wide, so this is column 2 in row 1 of the visible part. With the sheet
    // scrolled by 5 rows the tile is 6 * 16 + 2 = 62 in hex.
    Click(Control("Picture2"), QPoint(40, 20));
    Click(Editor(), "Command1_3");
    DragMouse(Map(), Cell(0, 0), Map(), Cell(1, 0));
    EXPECT_EQ(PixelOf("BGPicture1", Cell(0, 0)), PixelOf("Picture2", Cell(2, 1)));
    // Tile 62 in color row 3 is 0C62. The first cell keeps its priority, 2000, but loses both
    // flips, and so becomes 2C62.
    EXPECT_EQ(SavedChanges(), "000000: 62 2C 62 0C");
}

TEST_F(BGEditorTest, APickedWordBringsItsRowAndPriorityAndTheArrowsMirror) {
    // A405 is tile 5 in color row 1, with priority and a vertical flip.
    OpenMap("05 A4");
    // Row 3 is chosen first, so that the pick has to replace it with row 1.
    Click(Editor(), "Command1_3");
    Click(Map(), Cell(0, 0), {Qt::RightButton});
    Click(Map(), Cell(2, 1));
    MoveMouse(Map(), Cell(0, 0));
    PressKey(Editor(), Qt::Key_Left);
    PressKey(Editor(), Qt::Key_Down);
    // The painted word at 44, column 2 of row 1, is 2405: row and priority came along, the flip
    // did not. In the first word Left toggles 4000 and Down toggles 8000, which turns A405 into
    // 6405.
    EXPECT_EQ(SavedChanges(), "000001: 64; 000044: 05 24");
}

TEST_F(BGEditorTest, EveryPageIsEditedUpToTheLastWord) {
    OpenMap("07 00", 2048 + 5);
    Click(Map(), Cell(0, 0), {Qt::RightButton});
    Slide(Editor(), "VScroll1", 1);
    // The second page begins at 800 and holds two words and a single byte. The drag paints the
    // word at 802, but the cell after it has only half a word and is left alone.
    DragMouse(Map(), Cell(1, 0), Map(), Cell(2, 0));
    EXPECT_EQ(SavedChanges(), "000802: 07");
    EXPECT_EQ(Unpacked(kMap).size(), 2048u + 5);

    Import("BGCommand1_1", HexBytes("01 02"));
    Menu("BGCommand1_3");
    // The import sets a new length, so the saved map is two bytes long and no longer 2053.
    EXPECT_EQ(Unpacked(kMap), HexBytes("01 02"));
}

TEST_F(BGEditorTest, AnOddLastByteGoesBackAsItWasStored) {
    Bytes map = Unpacked(kMap);
    map.push_back(0x5A);
    const Bytes stream = RecompressBytes(map);
    // The longer stream must fit its place, or the patch would run into the next block and the
    // save would ask a question.
    ASSERT_LE(std::ssize(stream),
              RoomForStream(Image(), Doc().KnownBlocks(Image()), kMap, kBackgroundCapacity));
    Patch(kMap, stream);
    Open(kMap);
    Menu("BGCommand1_3");
    // No edit has been made, so the save writes nothing.
    EXPECT_EQ(Changes(), "");

    Click(Control("Picture2"), Cell(2, 1));
    Click(Editor(), "Command1_3");
    Click(Map(), Cell(3, 1));
    Menu("BGCommand1_3");
    // Column 3 of row 1 is word 35, offset 46 in hex; the added 5A at the end does not appear as a
    // difference.
    EXPECT_EQ(Differences(map, Unpacked(kMap)), "000046: 12 0C");

    // A file holds words only, so its odd byte is no part of the map, and the map keeps its length.
    Import("BGCommand1_1", HexBytes("01 02 5A"));
    Menu("BGCommand1_3");
    EXPECT_EQ(Unpacked(kMap), HexBytes("01 02 00"));
}

TEST_F(BGEditorTest, StampsTheClipboardAtTheStartOrUnderTheMouse) {
    // The first block of the table gets the words 2001, 2, 3 and 4. The graphics must be loaded
    // anew before the editor can see them.
    Patch(kCRETable, RecompressBytes(HexBytes("01 20 02 00 03 00 04 00")));
    Doc().ReloadGraphics();
    Doc().EditClipboard([](BlockClipboard& clipboard) { clipboard.At(0, 0).Enabled = true; });
    OpenMap("");
    // Stamped at the start with Check1 off, the first word loses its priority and becomes 0001;
    // with Check1 on, the second stamp keeps 2001.
    Click(Editor(), "ClipboardToBG_0");
    Click(Editor(), "Check1");
    MoveMouse(Map(), Cell(31, 4));
    PressKey(Editor(), Qt::Key_C);
    // The title gives the column and the first word of the row under the mouse, 4 * 32 = 80 in
    // hex.
    EXPECT_EQ(Editor().windowTitle(), "1F     80");
    // From column 31 the right half of the block goes on at the next word, column 0 of the row
    // below: 13E is followed by 140, and 17E by 180.
    EXPECT_EQ(SavedChanges(),
              "000000: 01; 000002: 02; 000040: 03; 000042: 04; 00013E: 01 20 02; 00017E: 03; 000180: 04");
}

TEST_F(BGEditorTest, ADamagedStreamIsReportedAndItsSaveWritesNothingPastTheNewStream) {
    // One-byte literals up to the scenery graphics of set 1, whose stream then ends the map's: 20031
    // zeros and 0x5000 bytes, over the next blocks.
    Patch(kMap, Bytes(kSceneryGraphics - kMap));
    const Bytes damaged = Unpacked(kMap);
    const RomImage before = Image();
    const QString message =
        "The stream of the background at $1CA9AB is damaged: it unpacks to 40511 bytes, and this kind of "
        "block holds at most 8192.\nA save writes only the new stream there.";
    Open(kMap);
    Menu("BGCommand1_0");
    // The damage is told at the opening and again by the rip.
    EXPECT_THAT(User().TakeTexts(), ElementsAre(message, message));

    Click(Control("Picture2"), Cell(2, 1));
    Click(Editor(), "Command1_3");
    Click(Map(), Cell(1, 0));
    // The editor keeps what a background holds, so its save makes one of the right size.
    Bytes edited = damaged;
    // What is saved are the first 2000 bytes of the damaged map, with tile 12 in color row 3
    // painted into the second word.
    edited.resize(0x2000);
    edited[2] = 0x12;
    edited[3] = 0x0C;
    const Bytes stream = RecompressBytes(edited);
    User().WillAnswer(Answer::Yes);
    Menu("BGCommand1_3");
    const std::vector<Prompt> prompts = User().TakePrompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1].Title, "Overwrite?");
    // A damaged stream gives no measure of its own place, so the allowed size is 0 and even this
    // save has to ask.
    EXPECT_THAT(prompts[1].Text.toStdString(),
                testing::HasSubstr("Allowed=0 | Used=" + std::to_string(stream.size())));
    RomImage expected = before;
    // Only the length of the new stream may change; what follows it must stay, although the
    // damaged stream ran over it.
    expected.WriteBytes(kMap, stream);
    EXPECT_EQ(Differences(expected.File(), Image().File()), "");
}

TEST_F(BGEditorTest, AStreamThatRunsOnThroughTheNextBackgroundIsToldAndItsSaveLeavesThatOneAlone) {
    // A map of one literal that fills its place up to the next map, with no end mark, so that it goes on
    // through the stream of the next one. A long literal of n bytes is E0 | (n - 1) >> 8, (n - 1) & FF.
    constexpr PcOffset kShortMap = sample::kBackgroundBeforeLongOne;
    // Two bytes of the place are taken by the header of the literal, and the rest is its data.
    constexpr int kLiteral = kMap - kShortMap - 2;
    Bytes stream = {std::uint8_t(0xE0 | (kLiteral - 1) >> 8), std::uint8_t(kLiteral - 1)};
    stream.resize(kMap - kShortMap, 0x11);
    Patch(kShortMap, stream);
    const RomImage before = Image();
    const Decompressed damaged = before.Decompress(kShortMap);
    ASSERT_EQ(damaged.Data.size(), kLiteral + Unpacked(kMap).size());
    // The map must stay within the size of a background, so that the overlap alone reveals the
    // damage.
    ASSERT_LE(damaged.Data.size(), 0x2000u);
    Open(kShortMap);
    EXPECT_THAT(User().TakeTexts(),
                ElementsAre(QString("The stream of the background at $1CA8B5 is damaged: it runs on over the "
                                    "start of the background at $1CA9AB, and ends %1 bytes past it.\n"
                                    "A save writes only the new stream there.")
                                .arg(before.Decompress(kMap).StreamSize)));

    Click(Control("Picture2"), Cell(2, 1));
    Click(Map(), Cell(1, 0));
    // Enter takes the default answer, which leaves the image as it was.
    User().WillPressEnter();
    Menu("BGCommand1_3");
    const std::vector<Prompt> prompts = User().TakePrompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1].Title, "Overwrite?");
    EXPECT_THAT(prompts[1].Text.toStdString(), testing::HasSubstr("Allowed=0 | Used="));
    EXPECT_EQ(Differences(before.File(), Image().File()), "");
}

TEST_F(BGEditorTest, TheFileAndTheImageGiveBackWhatTheyWereGiven) {
    Doc().OpenRoom(sample::kRoomWithBackground);
    Open(sample::kBackgroundMap);
    Menu("BGCommand1_2");
    EXPECT_THAT(User().TakeTexts(),
                ElementsAre("Background data (tile map) saved as:\n" + ShownPath("game_1CA634.BG")));
    Click(Map(), Cell(3, 3));
    User().WillPressEnter();
    Menu("BGCommand1_3");
    // The file exported before the paint brings back the first map, and saving it must not alter a
    // byte of the image.
    Import("BGCommand1_1", ReadFile(Path("game_1CA634.BG")));
    Menu("BGCommand1_3");
    Click(Map(), Cell(3, 3));
    // The rip discards the paint of the line before, so the save after it has nothing to write.
    Menu("BGCommand1_0");
    Menu("BGCommand1_3");
    EXPECT_EQ(Changes(), "");
}

TEST_F(BGEditorTest, WhatHoldsNoWordLeavesTheMapAsItWas) {
    OpenMap("07 00");
    User().WillChoose({});
    Menu("BGCommand1_1");
    // One byte is less than a word, so the file is refused like a choice of no file at all.
    Import("BGCommand1_1", Bytes(1));
    EXPECT_THAT(User().TakeTexts(), ElementsAre("No file selected!", "No file, so nothing will be done."));
    Click(Map(), Cell(0, 0), {Qt::RightButton});
    Click(Map(), Cell(1, 0));
    // The pick still finds 0007 in the first cell, which proves that neither import has touched
    // the map.
    EXPECT_EQ(SavedChanges(), "000002: 07");
    EXPECT_THAT(User().TakeTexts(), ElementsAre(SizeBox()));

    // A rip of nothing leaves the empty page, which holds no change to save.
    Patch(kMap, Bytes(0x100, 0xFF));
    Menu("BGCommand1_0");
    Menu("BGCommand1_3");
    EXPECT_THAT(User().TakeTexts(),
                ElementsAre("Can't rip 0 tiles.\nThe data at $1CA9AB decompresses to nothing."));
    EXPECT_EQ(Changes(), "");
}

TEST_F(BGEditorTest, OnlyAChangeSinceTheLastRipOrSaveIsWritten) {
    Patch(kCRETable, RecompressBytes(HexBytes("01 20 02 00 03 00 04 00")));
    Doc().ReloadGraphics();
    Doc().EditClipboard([](BlockClipboard& clipboard) { clipboard.At(0, 0).Enabled = true; });
    // Drops the messages gathered so far, so that the loop counts only its own.
    User().TakePrompts();
    Bytes file(2048);
    file[0] = 0x07;
    file[5] = 0x33;
    // The changes start from a map with 0007 in its first word and from that word picked as the
    // brush, which the stamp relies on. The file repeats the 07, so only its 33 differs.
    const std::tuple<const char*, std::function<void()>, const char*> changes[] = {
        {"stamp", [&] { Click(Map(), Cell(1, 0)); }, "000002: 07"},
        {"mirror",
         [&] {
             MoveMouse(Map(), Cell(1, 0));
             PressKey(Editor(), Qt::Key_Left);
         },
         "000003: 40"},
        {"clipboard button", [&] { Click(Editor(), "ClipboardToBG_0"); },
         "000000: 01; 000002: 02; 000040: 03; 000042: 04"},
        {"clipboard key",
         [&] {
             MoveMouse(Map(), Cell(1, 0));
             PressKey(Editor(), Qt::Key_C);
         },
         "000002: 01; 000004: 02; 000042: 03; 000044: 04"},
        {"import", [&] { Import("BGCommand1_1", file); }, "000005: 33"},
    };
    for (const auto& [name, change, saved] : changes) {
        SCOPED_TRACE(name);
        OpenMap("07 00");
        // Neither a pick nor a paint that a rip has undone is a change.
        Click(Map(), Cell(0, 0), {Qt::RightButton});
        Menu("BGCommand1_3");
        Click(Map(), Cell(2, 0));
        Menu("BGCommand1_0");
        Menu("BGCommand1_3");
        EXPECT_THAT(User().TakeTexts(), testing::IsEmpty());
        EXPECT_EQ(Changes(), "");

        change();
        EXPECT_EQ(SavedChanges(), saved);
        EXPECT_THAT(User().TakeTexts(), ElementsAre(SizeBox()));
        // After a save the saved map is the new starting point, so a second save has to stay
        // silent and leave the image alone.
        const RomImage saved_image = Image();
        Menu("BGCommand1_3");
        EXPECT_THAT(User().TakeTexts(), testing::IsEmpty());
        EXPECT_EQ(Differences(saved_image.File(), Image().File()), "");
    }
}

TEST_F(BGEditorTest, AMapThatDoesNotUnpackIsWrittenOverOnlyOnceItIsPainted) {
    // A first byte of FF ends the stream at once, so that the map unpacks to nothing.
    constexpr PcOffset kDamaged = sample::kBackgroundMap;
    Doc().OpenRoom(sample::kRoomWithBackground);
    const RomImage intact = Image();
    const std::pair<const char*, std::function<void()>> rips[] = {
        {"at opening",
         [&] {
             Patch(kDamaged, "FF");
             Open(kDamaged);
         }},
        {"by a Re-Open after a paint",
         [&] {
             Open(kDamaged);
             // The paint leaves a change waiting, which the rip below must cancel even though it
             // finds no map.
             Click(Map(), Cell(3, 3));
             Patch(kDamaged, "FF");
             Menu("BGCommand1_0");
         }},
    };
    for (const auto& [name, rip] : rips) {
        SCOPED_TRACE(name);
        // Each round starts from the whole image, since the one before has written a new map.
        Patch(0, intact.File());
        rip();
        EXPECT_THAT(User().TakeTexts(),
                    ElementsAre("Can't rip 0 tiles.\nThe data at $1CA634 decompresses to nothing."));
        const RomImage damaged = Image();
        // Ready to let a save run on over the next block, were it asked.
        User().WillAnswer(Answer::Yes);
        Menu("BGCommand1_3");
        EXPECT_THAT(User().TakeTexts(), testing::IsEmpty());
        EXPECT_EQ(Differences(damaged.File(), Image().File()), "");

        // What is painted is the empty page that was shown, so that page is what is written.
        Click(Control("Picture2"), Cell(2, 1));
        Click(Editor(), "Command1_3");
        Click(Map(), Cell(1, 0));
        Menu("BGCommand1_3");
        const std::vector<Prompt> prompts = User().TakePrompts();
        ASSERT_EQ(prompts.size(), 2u);
        EXPECT_EQ(prompts[1].Title, "Overwrite?");
        Bytes page(2 * kBackgroundPageWords);
        // Tile 12 in color row 3 is the word 0C12, in the second place of the page.
        page[2] = 0x12;
        page[3] = 0x0C;
        RomImage expected = damaged;
        expected.WriteBytes(kDamaged, RecompressBytes(page));
        EXPECT_EQ(Differences(expected.File(), Image().File()), "");
    }
}

class ClipboardStampTest : public testing::Test {
protected:
    QString Stamp(QPoint start, int word_count = 1024) {
        std::vector<TilemapWord> words(word_count);
        // The block is made of the words 4101, 0102, 8103 and 0104, so two tiles already have a
        // flip that a mirrored block must take away.
        const TileTables tables({.CRETileTable = HexBytes("01 41 02 01 03 81 04 01")}, false);
        StampClipboard(words, start, clipboard_, tables, false);
        // The words start as zero, so the differences are exactly what was stamped.
        return Differences(Bytes(2 * word_count), Encode(words));
    }

    BlockClipboard clipboard_;
};

TEST_F(ClipboardStampTest, AMirroredBlockTogglesTheFlipsOfItsTiles) {
    // 0400 mirrors the block sideways: its columns change places and 4000 is toggled, so 0102
    // comes first as 4102 and 4101 follows as 0101. 0800 does the same with the rows and 8000, and
    // 8C00 does both.
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0x0400, "000000: 02 41 01 01; 000040: 04 41 03 C1"},
        {0x0800, "000000: 03 01 04 81; 000040: 01 C1 02 81"},
        {0x8C00, "000000: 04 C1 03 41; 000040: 02 C1 01 81"},
    };
    for (const auto& [word, changes] : cases) {
        clipboard_.At(0, 0) = {.Word = {word}, .Enabled = true};
        EXPECT_EQ(Stamp({}), changes);
    }
    // The last word, mirrored both ways, is still in the clipboard. Turning the whole clipboard
    // over cancels its vertical flip and leaves the result of 0400.
    clipboard_.VFlip = true;
    EXPECT_EQ(Stamp({}), cases[0].second);
}

TEST_F(ClipboardStampTest, WrapsAtTheRightEdgeAndEndsWithThePage) {
    clipboard_.At(1, 0).Enabled = clipboard_.At(0, 2).Enabled = true;
    // Offset 7C2 is word 993, column 1 of row 31, the last row of a page of 1024 words. The lower
    // half would start at word 1025, so it appears only when a second page follows.
    EXPECT_EQ(Stamp({31, 29}), "0007C2: 01 41 02 01");
    EXPECT_EQ(Stamp({31, 29}, 2048), "0007C2: 01 41 02 01; 000802: 03 81 04 01");
}

}  // namespace
}  // namespace telvo
