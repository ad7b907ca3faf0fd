/*
 * Plays mouse and key input into the editor's tile panel and checks what reaches the clipboard and
 * the files. The fixture opens a room, picks graphic set 7 and writes that set's defaults to a
 * scratch file, from which picked tiles take their values. Most checks compare the document's
 * clipboard or the saved bytes with those defaults.
 */
#include <QPushButton>

#include "base/files.h"
#include "level_editor_test.h"

namespace telvo {
namespace {

class TilePanelTest : public LevelEditorTest {
protected:
    TilePanelTest() {
        Doc().OpenRoom(sample::kSmallRoom);
        Doc().ChooseGraphicSet(7);
        defaults_[0x2A2] = 0x01;
        defaults_[0x6A2] = 0x12;
        WriteScratchFile(DefaultsPath(), defaults_);
        Find<QScrollBar>(window_, "PictureScroll1").setValue(20);
    }

    QString DefaultsPath() const { return Folder().File("menus/7.val"); }
    QWidget& Tiles() { return Find(window_, "MenuPicture1"); }
    static QPoint Tile(int number) { return {number % 32 * 16 + 8, number / 32 * 16 + 8}; }

    void EditDefaults(int tile, const std::function<void(QWidget&)>& use) {
        WithWindow(
            "MakeDefaults", [&] { DoubleClick(Tiles(), Tile(tile)); }, use);
    }

    // Two tables of 1024 bytes indexed by tile: the first gives the top digit of the block word,
    // the second the cell's extra byte. 01 at 0x2A2 and 12 at 0x6A2 turn tile 0x2A2 into 0x12A2
    // with 0x12.
    Bytes defaults_ = Bytes(2048);
};

TEST_F(TilePanelTest, DragFillsTheClipboardWithTheTilesAndTheirDefaults) {
    DragMouse(Tiles(), Tile(0x2A5), Tiles(), Tile(0x2E2));
    const BlockClipboard& clipboard = Doc().Clipboard();
    EXPECT_EQ(QSize(clipboard.Columns, clipboard.Rows), QSize(4, 3));
    EXPECT_EQ(clipboard.At(0, 0), (ClipCell{{0x12A2}, 0x12, true}));
    EXPECT_EQ(clipboard.At(3, 2), (ClipCell{{0x02E5}, 0x00, true}));

    Click(Tiles(), Tile(0x2A2), kRight);
    EXPECT_EQ(status_, "1   12");
    EXPECT_FALSE(clipboard.At(1, 0).Enabled);

    // The click below must read the defaults anew, and a missing file counts as zeros.
    QFile::remove(DefaultsPath());
    Click(Tiles(), Tile(0x2A2));
    EXPECT_EQ(clipboard.At(0, 0), (ClipCell{{0x02A2}, 0x00, true}));
}

TEST_F(TilePanelTest, MirroringEndsAtTheLastEnabledCellOfTheFirstRow) {
    DragMouse(Tiles(), Tile(0x2C0), Tiles(), Tile(0x2C2));
    // x = 40 lies in the third 16-pixel cell. Switching that off leaves two cells to trade places.
    Click(Find(window_, "PreviewClip"), QPoint(40, 5));
    Click(window_, "HFlip");
    const BlockClipboard& clipboard = Doc().Clipboard();
    EXPECT_EQ(clipboard.At(0, 0).Word.bits, 0x2C1);
    EXPECT_EQ(clipboard.At(2, 0), (ClipCell{{0x2C2}, 0, false}));
}

TEST_F(TilePanelTest, DoubleClickEditsTheDefaultsAndCanCarryThemToTheNextTile) {
    EditDefaults(0x2A2, [&](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "PatternText"), "Slope.");
        EXPECT_EQ(TextOf(dialog, "Text1"), "12");
        PressKey(dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        Slide(dialog, "VScroll1a", 5);
        EXPECT_EQ(TextOf(dialog, "PatternText"), "Two Wide.");
        Type(dialog, "Text1", "2ga");
        Click(dialog, "Command1");
    });
    EditDefaults(0x345, [&](QWidget& dialog) { Click(dialog, "Command2"); });
    EXPECT_EQ(Doc().Clipboard().At(0, 0), (ClipCell{{0x5345}, 0x2A, true}));
    EditDefaults(0x346, [&](QWidget& dialog) { Click(dialog, "Command2"); });

    // Nothing appears at 346 or 746, so the values are carried to one tile and no further.
    EXPECT_EQ(Differences(defaults_, ReadFile(DefaultsPath())),
              "0002A2: 05; 000345: 05; 0006A2: 2A; 000745: 2A");
}

TEST_F(TilePanelTest, ClipboardFileRoundTripsAndABadOneIsRefused) {
    const auto use_file = [&](const char* button) {
        User().WillChoose(Path("a.CLP"));
        Find<QPushButton>(window_, button).click();
    };
    DragMouse(Tiles(), Tile(0x2A2), Tiles(), Tile(0x2C4));
    const BlockClipboard saved = Doc().Clipboard();
    use_file("ClipCommand1_1");
    const Bytes file = ReadFile(Path("a.CLP"));
    // Words start at 2 with 32 bytes a row, and extra bytes at 0x403. The last two words are the
    // size in pixels: 0x30 by 0x20 is 3 by 2 tiles.
    EXPECT_EQ(Differences(Bytes(1287), file),
              "000002: A2 12 A3 02 A4 02; 000022: C2 02 C3 02 C4 02; 000403: 12; 000503: 30; 000505: 20");

    Click(Tiles(), Tile(0x300));
    const BlockClipboard other = Doc().Clipboard();
    const auto with_size = [&](const char* size) {
        Bytes bytes(file.begin(), file.begin() + 1283);
        Append(bytes, HexBytes(size));
        return bytes;
    };
    // One byte short, a width of 49 that is no multiple of 16, a height of 17 tiles, and a width
    // of 0xFFF0. Each must give one message and leave the clipboard as it was.
    for (const char* size : {"30 00 20", "31 00 20 00", "30 00 10 01", "F0 FF 20 00"}) {
        WriteScratchFile(Path("a.CLP"), with_size(size));
        use_file("ClipCommand1_0");
        EXPECT_EQ(User().TakeTexts().size(), 1) << size;
        EXPECT_EQ(Doc().Clipboard(), other) << size;
    }
    WriteScratchFile(Path("a.CLP"), file);
    use_file("ClipCommand1_0");
    EXPECT_EQ(Doc().Clipboard(), saved);
}

}  // namespace
}  // namespace telvo
