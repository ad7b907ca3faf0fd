/*
 * Picks three menu items, which must each open the modal window of the given name, and reads one
 * control there, so a window that opens without its data fails too.
 */
#include "shell/shell_test.h"

namespace telvo {
namespace {

using SamusCommandsTest = ShellTest;

TEST_F(SamusCommandsTest, TheMenusOpenTheThreeEditorsOnTheImage) {
    WithMenuWindow("mnuBeautySalon", "SamusForm",
                   [](QWidget& form) { EXPECT_EQ(TextOf(form, "Combo2"), "Default"); });
    WithMenuWindow("mnuGameBehavior", "GameBehavior1",
                   [](QWidget& form) { EXPECT_EQ(TextOf(form, "ZebesTimer1"), "0300"); });
    WithMenuWindow("mnuSamusPoses", "Poses1",
                   [](QWidget& form) { EXPECT_EQ(TextOf(form, "TransitionPointerText1"), "A0DC"); });
}

}  // namespace
}  // namespace telvo
