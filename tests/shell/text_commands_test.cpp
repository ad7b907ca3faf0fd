/*
 * Checks that the menu item opens the text editor with the text that starts with SURVEY LOG
 * already loaded.
 */
#include <gmock/gmock.h>

#include "shell/shell_test.h"

namespace telvo {
namespace {

using TextCommandsTest = ShellTest;

TEST_F(TextCommandsTest, TheMenuOpensTheTextEditorOnTheGreenText) {
    WithMenuWindow("mnuTextEditor", "TextForm",
                   [](QWidget& form) { EXPECT_TRUE(TextOf(form, "TELVOTEXT1").startsWith("SURVEY LOG")); });
}

}  // namespace
}  // namespace telvo
