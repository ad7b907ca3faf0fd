/*
 * Checks that each tool's menu item gets as far as its own question, file dialog or window, and
 * that the hidden insert button still writes to the image. Answers are queued before the click
 * that needs them.
 */
#include <utility>

#include <QPushButton>

#include <gmock/gmock.h>

#include "base/files.h"
#include "shell/shell_test.h"

namespace telvo {
namespace {

using ToolCommandsTest = ShellTest;

TEST_F(ToolCommandsTest, MenuItemsReachTheirTools) {
    for (const auto& [item, question] : {std::pair("mnuAddRemoveHeader_0", "add a header?"),
                                         {"mnuAddRemoveHeader_1", "remove the header?"},
                                         {"mnuExpandRom", "end of this ROM?"}}) {
        User().WillAnswer(Answer::No);
        ClickMenu(item);
        EXPECT_TRUE(User().TakeTexts().join('|').endsWith(question)) << item;
    }
    for (const auto& [item, title] : {std::pair("mnuIPSPatcher_2", "Choose *unchanged* ROM."),
                                      {"mnuIPSPatcher_3", "Choose IPS patch."},
                                      {"mnuIPSPatcher_4", "Choose any patch from the folder"}}) {
        // An empty choice stands for a cancelled dialog, so only its title is tested.
        User().WillChoose({});
        ClickMenu(item);
        EXPECT_TRUE(User().LastFileDialog().DialogTitle.startsWith(title)) << item;
    }
    WithMenuWindow("mnuPlugins", "Plugins");

    // The image is compared with itself.
    User().WillChoose(ImagePath());
    ClickMenu("mnuFileCompare");
    EXPECT_EQ(Status(), "$300000... Done!");
}

TEST_F(ToolCommandsTest, InsertButtonWorksButIsNeverShown) {
    // The button is fetched directly and clicked by its own method, because the Click helper
    // throws for a control that is not visible.
    auto* button = Window().findChild<QPushButton*>("Command2", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isVisible());

    WriteScratchFile(Path("code.bin"), HexBytes("12 34"));
    User().WillChoose(Path("code.bin"));
    button->click();
    EXPECT_EQ(Changes(), "1174A0: 12 34");
}

}  // namespace
}  // namespace telvo
