#include <QAction>

#include "base/files.h"
#include "shell/shell_test.h"
#include "support/room_mouse.h"
#include "support/sample_rooms.h"

namespace telvo {
namespace {

/// The sample image is 3 MB long. Behind 256 bytes or with one byte appended, its length leaves its
/// header in doubt, and it is read with one of 512 bytes: a wrong guess for the first two, a right one
/// for the last.
const struct { int Before, After; } kDoubtfulFramings[] = {{256, 0}, {0, 1}, {512, 1}};

class GuessedHeaderTest : public ShellTest {
protected:
    /// Starts again on the sample image between zeros. Returns what the refusal of a write says.
    QString StartFramed(int before, int after) {
        StartAgain([&] {
            Bytes file = sample_;
            file.insert(file.begin(), before, 0);
            file.insert(file.end(), after, 0);
            WriteScratchFile(ImagePath(), file);
        });
        Changes();
        User().TakeTexts();
        return QDir::toNativeSeparators(ImagePath()) +
               QString(
                   "\n\nThe image is %1 bytes long: neither whole banks of 32768 bytes nor whole banks "
                   "and a 512-byte header, so TELVO cannot tell where its data begins and writes nothing "
                   "into it.\nCut or pad it to whole banks, with or without a 512-byte header, and open it "
                   "again.")
                   .arg(sample_.size() + before + after);
    }

private:
    const Bytes sample_ = ReadFile(ImagePath());
};

// No answer is scripted, so a question before the refusal would fail the test.
TEST_F(GuessedHeaderTest, EveryWriteIsRefusedWithTheLengthBeforeAnyQuestion) {
    for (const auto& [before, after] : kDoubtfulFramings) {
        SCOPED_TRACE(before + after);
        const QStringList refused{StartFramed(before, after)};

        ChooseRoom(sample::kSmallRoom);
        User().TakeTexts();
        Show(Window());
        RoomMouse(Window(), Doc()).Click({1, 1});
        PressKey(Window(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(User().TakeTexts(), refused) << "Ctrl+S";

        WithMenuWindow("mnuGraphicsEditor", "GraphicEditor", [&](QWidget& editor) {
            User().TakeTexts();
            Click(editor, "TileTableHFlip_0");
            Click(editor, "TileTableSave1");
            EXPECT_EQ(User().TakeTexts(), refused) << "tile table";

            Slide(editor, "RGBScroll1_2", 31);
            Find<QAction>(editor, "PaletteCommand1").trigger();
            EXPECT_EQ(User().TakeTexts(), refused) << "palette";
        });

        for (const char* tool : {"mnuExpandRom", "mnuIPSPatcher_3", "mnuAddRemoveHeader_1"}) {
            ClickMenu(tool);
            EXPECT_EQ(User().TakeTexts(), refused) << tool;
        }
        EXPECT_EQ(Changes(), "");
    }
}

TEST_F(GuessedHeaderTest, APaintedBackgroundIsRefusedBeforeItsSizeIsTold) {
    const QStringList refused{StartFramed(512, 1)};
    ChooseRoom(sample::kRoomWithBackground);
    WithMenuWindow("mnuBackgroundEditor", "BG_Editor", [&](QWidget& editor) {
        User().TakeTexts();
        Click(Find(editor, "BGPicture1"), QPoint(21, 5));
        Find<QAction>(editor, "BGCommand1_3").trigger();
        EXPECT_EQ(User().TakeTexts(), refused);
    });
    EXPECT_EQ(Changes(), "");
}

}  // namespace
}  // namespace telvo
