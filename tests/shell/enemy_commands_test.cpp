/*
 * Emits the signals of the level editor directly and checks that the matching window opens on the
 * requested entry.
 */
#include <QTest>

#include "shell/shell_test.h"

namespace telvo {
namespace {

using EnemyCommandsTest = ShellTest;

TEST_F(EnemyCommandsTest, TheLevelEditorsRequestsOpenTheEditors) {
    WithWindow(
        "SpeciesForm", [&] { emit Window().Editor().SpeciesEditorRequested(1); },
        [](QWidget& form) { EXPECT_EQ(TextOf(form, "EnemySpecies"), "D0BF"); });

    // The signal returns while the pop-up is still open, so it is worked here without WithWindow.
    emit Window().Editor().PLMPopUpRequested(0, {40, 40, 16, 16});
    QWidget& pop_up = Find(Window(), "PLMForm");
    // Typing starts only once the pop-up is active, and the test stops if that never happens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pop_up));
    EXPECT_EQ(TextOf(pop_up, "PLMList"), "EED7");
    Type(pop_up, "LowText1", "5C");
    Click(pop_up, "PLMCommandButton_1");
    EXPECT_EQ(Doc().CurrentRoom().PLMPopulation[0].Parameter, 0x005C);
}

}  // namespace
}  // namespace telvo
