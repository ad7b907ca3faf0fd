#include "shell/shell_test.h"
#include "support/sample_rooms.h"

namespace telvo {
namespace {

using GraphicsCommandsTest = ShellTest;

TEST_F(GraphicsCommandsTest, MenuItemsOpenTheirWindows) {
    ChooseRoom(sample::kRoomWithBackground);
    WithMenuWindow("mnuBackgroundEditor", "BG_Editor");

    ChooseRoom(sample::kMode7Room);
    WithMenuWindow("mnuExceptionEditor", "ExceptionRooms1");
    EXPECT_TRUE(User().TakeTexts().value(1).endsWith("tilemap.bin"));
}

TEST_F(GraphicsCommandsTest, ColorsAreEditedAtNormalBrightness) {
    Doc().EditView([](ViewOptions& view) { view.Light = Brightness::Blazing; });
    WithMenuWindow("mnuGraphicsEditor", "GraphicEditor",
                   [this](QWidget&) { EXPECT_EQ(Doc().View().Light, Brightness::Normal); });
    EXPECT_EQ(Doc().View().Light, Brightness::Blazing);
}

}  // namespace
}  // namespace telvo
