/*
 * Opens the graphics windows from the menu and checks what they share with the main window: the
 * view's brightness and the selection and scroll position of the tile selector.
 */
#include <QScrollBar>

#include "shell/shell_test.h"
#include "support/sample_rooms.h"
#include "widgets/tile_grid.h"

namespace telvo {
namespace {

using GraphicsCommandsTest = ShellTest;

TEST_F(GraphicsCommandsTest, MenuItemsOpenTheirWindows) {
    ChooseRoom(sample::kRoomWithBackground);
    WithMenuWindow("mnuBackgroundEditor", "BG_Editor");

    ChooseRoom(sample::kMode7Room);
    WithMenuWindow("mnuExceptionEditor", "ExceptionRooms1");
    // value(1) gives an empty string when there is no second message, so the check fails instead
    // of reading past the end.
    EXPECT_TRUE(User().TakeTexts().value(1).endsWith("tilemap.bin"));
}

TEST_F(GraphicsCommandsTest, ColorsAreEditedAtNormalBrightness) {
    Doc().EditView([](ViewOptions& view) { view.Light = Brightness::Blazing; });
    // The brightness is switched to normal only while the editor is open, and the earlier choice
    // returns when it closes.
    WithMenuWindow("mnuGraphicsEditor", "GraphicEditor",
                   [this](QWidget&) { EXPECT_EQ(Doc().View().Light, Brightness::Normal); });
    EXPECT_EQ(Doc().View().Light, Brightness::Blazing);
}

TEST_F(GraphicsCommandsTest, TheTileSelectorFollowsTheEditedBlock) {
    auto& bar = Find<QScrollBar>(Window(), "PictureScroll1");
    bar.setValue(20);
    WithMenuWindow("mnuGraphicsEditor", "GraphicEditor", [&](QWidget& editor) {
        EXPECT_EQ(bar.value(), 0);
        // With tiles of 16 pixels this click falls on column 3, row 11, the cell that the
        // selector's frame must show once the editor is closed.
        Click(Find(editor, "GraphicsMenuPreview"), QPoint(3 * 16, 11 * 16));
    });
    EXPECT_EQ(Find<TileGrid>(Window(), "MenuPicture1").Frame(), QRect(3, 11, 1, 1));
    EXPECT_EQ(bar.value(), 8);
}

}  // namespace
}  // namespace telvo
