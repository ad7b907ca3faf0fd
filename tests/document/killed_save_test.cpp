#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"

namespace telvo {
namespace {

class KilledSaveTest : public EditorTest {
protected:
    /// Saves one of two versions of the room, which differ in four banks.
    void SaveVersion(std::uint8_t version) {
        Doc().EditRoom([&](Room& room) {
            room.RoomDoors[0].Record.BitFlag = version;
            room.Header.UpScroller = version;
            room.EnemyPopulation[0].Speed = version;
            room.Level.BTSBytes[0] = version;
        });
        Doc().SaveRoom();
    }

    /// Has another process save the two in turn, and kills it `delay` after its first save.
    void KillSavingProcess(std::chrono::microseconds delay) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            SaveVersion(1);
            close(started[1]);
            alarm(60);
            for (int count = 0;; ++count) SaveVersion(2 - count % 2);
        }
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);

        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
};

TEST_F(KilledSaveTest, LeavesTheOldImageOrTheNewOne) {
    Doc().OpenRoom(sample::kSmallRoom);
    // A stream leaves the end of a longer one behind, so the two files settle only in the second round.
    Bytes versions[2];
    for (const int version : {1, 2, 1, 2}) {
        SaveVersion(version);
        versions[version - 1] = ReadFile(ImagePath());
    }
    std::mt19937 random(1);

    for (int round = 0; round < 40; ++round) {
        KillSavingProcess(std::chrono::microseconds(random() % 30'000));

        const Bytes left = ReadFile(ImagePath());
        ASSERT_TRUE(left == versions[0] || left == versions[1])
            << Differences(versions[0], left).toStdString();
    }
}

}  // namespace
}  // namespace telvo
