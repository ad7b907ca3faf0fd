/*
 * Clicks the hot-key item of the menu and expects its help window.
 */
#include "shell/shell_test.h"

namespace telvo {
namespace {

using EditingCommandsTest = ShellTest;

TEST_F(EditingCommandsTest, TheMenuOpensTheHotKeyHelp) {
    WithMenuWindow("mnuHotkeys", "HotKeysForm1");
}

}  // namespace
}  // namespace telvo
