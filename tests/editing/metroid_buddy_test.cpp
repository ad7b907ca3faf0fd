#include "editing/metroid_buddy.h"

#include <set>

#include <gmock/gmock.h>

#include "support/printers.h"

namespace telvo {
namespace {

using enum MetroidBuddyState;

const BuddyWorld kOneEnemy{{512, 256}, {{100, 50, 20, 20}}, {32, 48}};

/// Gives the number of ticks that it spent on its old target.
int TickUntilTargetChanges(MetroidBuddy& buddy, const BuddyWorld& world) {
    const QPoint target = buddy.Target();
    int ticks_there = 0;
    for (int tick = 0; tick < 100'000 && buddy.Target() == target; ++tick) {
        ticks_there += buddy.Centre() == target;
        buddy.Tick(world);
    }
    return ticks_there;
}

TEST(MetroidBuddyTest, GathersSpeedUpToItsLimitAndSettlesOnTheMouse) {
    MetroidBuddy buddy(1);
    buddy.NextMode();
    buddy.SeeMouse({400, 200});
    for (int tick = 0; tick < 10; ++tick) buddy.Tick(kOneEnemy);
    EXPECT_EQ(buddy.Centre(), QPoint(-89, -89));

    for (int tick = 0; tick < 5000; ++tick) {
        const QPoint before = buddy.Centre();
        buddy.Tick(kOneEnemy);
        ASSERT_LE(std::abs(buddy.Centre().x() - before.x()), 4);
    }
    EXPECT_EQ(buddy.Centre(), QPoint(400, 200));
}

TEST(MetroidBuddyTest, ChasesAReleasedEnemyOnlyWhileMousingAndThenReturns) {
    MetroidBuddy buddy(1);
    buddy.Chase(0);
    EXPECT_EQ(buddy.Mode(), Away);
    buddy.NextMode();
    buddy.Chase(0);
    buddy.Tick(kOneEnemy);
    EXPECT_EQ(buddy.Target(), QPoint(110, 50));

    EXPECT_NEAR(TickUntilTargetChanges(buddy, kOneEnemy), 800, 1);
    EXPECT_EQ(buddy.Mode(), Mousing);
    EXPECT_EQ(buddy.Target(), QPoint(32, 48));

    buddy.Chase(5);
    buddy.Tick(kOneEnemy);
    EXPECT_EQ(buddy.Mode(), Mousing);
}

TEST(MetroidBuddyTest, HuntsALoneEnemyAndARandomPointInTurnAndNeverTheFirstOfSeveral) {
    MetroidBuddy buddy(1);
    buddy.NextMode();
    buddy.NextMode();
    for (int turn = 0; turn < 4; ++turn) {
        TickUntilTargetChanges(buddy, kOneEnemy);
        EXPECT_EQ(buddy.Target() == QPoint(110, 50), turn % 2 == 1);
        EXPECT_TRUE(QRect(0, 0, 512, 256).contains(buddy.Target()));
    }

    const BuddyWorld crowd{{512, 256}, {{100, 50, 20, 20}, {200, 50, 20, 20}, {300, 50, 20, 20}}, {}};
    std::set<int> hunted;
    for (int turn = 0; turn < 6; ++turn) {
        TickUntilTargetChanges(buddy, crowd);
        hunted.insert(buddy.Target().x());
    }
    EXPECT_THAT(hunted, testing::ElementsAre(210, 310));
}

}  // namespace
}  // namespace telvo
