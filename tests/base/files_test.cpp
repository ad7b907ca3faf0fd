/*
 * Checks how files are found, read, written and deleted, using real files in a temporary folder,
 * and then the file dialog and the decoding of text. Where a message to the user is expected, the
 * operation gets a ScriptedPrompter, whose collected texts are compared afterwards. Failures come
 * from the system itself: missing rights, a limit on file size, or a tiny file system mounted on a
 * subfolder. After a refused write the old content must still be there.
 */
#include "base/files.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "base/error.h"
#include "base/open_save.h"
#include "base/text.h"
#include "support/byte_checks.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace telvo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class FilesTest : public testing::Test {
protected:
    /// Runs a check with the rights of an ordinary user, which even root's tests must respect.
    bool AsOrdinaryUser(const std::function<bool()>& check) {
        // Root passes permission checks, so the identity changes only for root; for anyone else
        // the check runs as it is.
        if (geteuid() != 0) return check();
        constexpr int kNobody = 65534;
        // A temporary folder may be open to its owner alone; without this right the other user
        // could not reach a file in it by path.
        QFile::setPermissions(folder_.Path(), QFile::permissions(folder_.Path()) | QFile::ExeOther);
        // These calls change just the ids that Linux uses for file access, and for this thread
        // alone. The effective user stays root, so the ids can be set back to 0 below.
        setfsgid(kNobody);
        setfsuid(kNobody);
        const bool result = check();
        setfsuid(0);
        setfsgid(0);
        return result;
    }

    TempFolder folder_;
    // Built from `folder_`, which must therefore be declared before it.
    const QString path_ = folder_.Path("game.smc");
    const Bytes old_ = HexBytes("01 02 03");
};

/// A file system of a few kilobytes on a folder, which only this thread sees and which goes away with it
/// whatever happens. Making one takes the rights of an administrator.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder) : folder_(QFile::encodeName(folder)) {
        QDir().mkpath(folder);
        // Mount namespaces belong to a thread, so the way back is kept as a descriptor of this
        // thread's own one.
        own_ = open("/proc/thread-self/ns/mnt", O_RDONLY);
        working_folder_ = open(".", O_RDONLY);
        // Without both descriptors there is no way back, so the namespace is not left at all.
        made_ = own_ >= 0 && working_folder_ >= 0 && unshare(CLONE_NEWNS) == 0;
        // Private, so that the mount is not passed on to the namespace that the rest of the system sees.
        made_ = made_ && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount("tmpfs", folder_, "tmpfs", 0, "size=16k") == 0;
    }
    ~SmallDisk() {
        // The namespace comes first: entering it moves the working folder to its root, which
        // `fchdir` then puts right.
        if (own_ >= 0) setns(own_, CLONE_NEWNS);
        if (working_folder_ >= 0) fchdir(working_folder_);
        close(own_);
        close(working_folder_);
    }

    bool IsMade() const { return made_; }
    // A remount changes the file system in place, so the files on it stay and can still be read.
    void MakeReadOnly() { mount(nullptr, folder_, nullptr, MS_REMOUNT | MS_RDONLY, "size=16k"); }

private:
    QByteArray folder_;
    int own_ = -1;
    int working_folder_ = -1;
    bool made_ = false;
};

TEST_F(FilesTest, LookingForAFileMakesNoneAndRemovesAnEmptyOne) {
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(folder_.Path()));
    EXPECT_FALSE(FileExists(path_));
    // Asked through Qt, because `FileExists` would not tell whether it had made the file itself.
    EXPECT_FALSE(QFile::exists(path_));

    WriteFile(path_, {});
    EXPECT_FALSE(FileExists(path_));
    EXPECT_FALSE(QFile::exists(path_));
}

TEST_F(FilesTest, AReadOnlyFileIsFoundButNotReplaced) {
    WriteFile(path_, old_);
    // For root's tests the file belongs to root, so the ordinary user reads it by the right of
    // others.
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadOther);
    ScriptedPrompter user;

    EXPECT_TRUE(AsOrdinaryUser([&] { return FileExists(path_, user); }));
    // This runs with the test's own rights. The system would let root write here, so the refusal
    // must come from a look at the permissions.
    EXPECT_FALSE(RunCommand(user, [&] { WriteFile(path_, HexBytes("FF")); }));

    EXPECT_THAT(user.TakeTexts(), ElementsAre(path_ + "\n\nThe file is read-only."));
    EXPECT_EQ(ReadFile(path_), old_);
}

TEST_F(FilesTest, WritingThroughALinkChangesItsTargetAndKeepsPermissions) {
    WriteFile(path_, old_);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // Read back rather than taken from the line above, since Qt also reports flags for the current
    // user.
    const auto permissions = QFile::permissions(path_);
    const QString link = folder_.Path("link.smc");
    QFile::link(path_, link);

    WriteFile(link, HexBytes("AA"));

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFile(path_), HexBytes("AA"));
    EXPECT_EQ(QFile::permissions(path_), permissions);
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFileAndNoOther) {
    WriteFile(path_, old_);
    // By default a write past the limit ends the process with SIGXFSZ, so this comes before the
    // limit is set.
    FailWritesPastTheSizeLimit();
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit drops to 100 bytes. The hard one stays, so that the soft one can be
    // raised again without special rights.
    const rlimit full{100, unlimited.rlim_max};

    // The small one would fit into a write buffer, and fail only when that is flushed.
    for (const int size : {200, 1 << 20}) {
        setrlimit(RLIMIT_FSIZE, &full);
        ScriptedPrompter user;
        const bool written = RunCommand(user, [&] { WriteFile(path_, Bytes(size)); });
        // The limit holds for all files of the process, so it is lifted before the expectations,
        // whose output may go to a file.
        setrlimit(RLIMIT_FSIZE, &unlimited);

        EXPECT_FALSE(written);
        EXPECT_THAT(user.TakeTexts(),
                    ElementsAre(path_ + "\n\nThe file cannot be written: it would be larger than the "
                                        "system lets a file grow."));
        EXPECT_EQ(ReadFile(path_), old_);
        // Hidden files are listed too, so that a leftover whose name starts with a dot is noticed.
        EXPECT_THAT(QDir(folder_.Path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("game.smc"));
    }
}

TEST_F(FilesTest, AWriteThatTheSystemRefusesSaysWhyAndLeavesTheOldFile) {
    const QString disk = folder_.Path("disk");
    const QString path = disk + "/game.smc";
    SmallDisk small_disk(disk);
    if (!small_disk.IsMade()) GTEST_SKIP() << "A file system of its own needs an administrator's rights.";
    WriteFile(path, old_);
    ScriptedPrompter user;

    // 64 KiB cannot fit on the disk of 16 KiB.
    EXPECT_FALSE(RunCommand(user, [&] { WriteFile(path, Bytes(64 << 10)); }));
    EXPECT_THAT(user.TakeTexts(), ElementsAre(path + "\n\nThe file cannot be written: the disk is full."));
    EXPECT_EQ(ReadFile(path), old_);
    EXPECT_THAT(QDir(disk).entryList(QDir::Files | QDir::Hidden), ElementsAre("game.smc"));

    small_disk.MakeReadOnly();
    EXPECT_FALSE(RunCommand(user, [&] { WriteFile(path, HexBytes("FF")); }));
    EXPECT_THAT(user.TakeTexts(),
                ElementsAre(path + "\n\nThe file cannot be written: the disk is read-only."));
    EXPECT_EQ(ReadFile(path), old_);
}

TEST_F(FilesTest, AMissingFileIsNamedInTheError) {
    EXPECT_THAT([&] { ReadFile(path_); },
                ThrowsMessage<FileError>(AllOf(HasSubstr("game.smc"), HasSubstr("no such file"))));
    EXPECT_THAT(ReadFileIfPresent(path_), ElementsAre());
}

TEST_F(FilesTest, KillFileReportsOnlyWhatItCannotDelete) {
    ScriptedPrompter user;
    WriteFile(path_, old_);
    KillFile(path_, user);
    // The file is already gone here, and that is not reported either.
    KillFile(path_, user);
    EXPECT_FALSE(QFile::exists(path_));
    EXPECT_THAT(user.TakeTexts(), ElementsAre());

    KillFile(folder_.Path(), user);
    // `value(0)` gives an empty string when there is no text, so a missing message fails the
    // expectation instead of reading past the list.
    EXPECT_TRUE(user.TakeTexts().value(0).endsWith(" in KillFile.\n\nMost likely, all is well."));
}

TEST(OpenSave, OffersItsFiltersAndKeepsTheNameWhenCancelled) {
    ScriptedPrompter user;
    user.WillChoose("");
    OpenSave dialog;

    EXPECT_FALSE(dialog.ShowOpen(user));
    EXPECT_EQ(dialog.FileName, "");
    EXPECT_THAT(dialog.NameFilters(), ElementsAre("SNES (*.smc *.swc *.fig)", "All Files (*)"));
}

TEST(DecodeText, FallsBackToLatin1) {
    EXPECT_EQ(DecodeText(HexBytes("61 C3 A7")), "aç");
    // E7 would begin a UTF-8 sequence of three bytes, but nothing follows it, so the bytes are
    // read as Latin-1.
    EXPECT_EQ(DecodeText(HexBytes("61 E7")), "aç");
}

TEST(DecodeAnsi, ReadsTheCodePageAndGivesEveryByteBackAsItWas) {
    EXPECT_EQ(DecodeAnsi(HexBytes("80 8A 9F A0 E9 41")), "€ŠŸ\u00A0éA");
    for (int byte = 0; byte < 0x100; ++byte) {
        // The loop includes bytes such as 81, which have no character in Windows-1252 and must
        // still survive the way there and back.
        const QString text = DecodeAnsi(Bytes{std::uint8_t(byte)});
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(AnsiByte(text[0].unicode()), byte) << byte;
    }
    // Byte 80 decodes to the euro sign, so no byte is left for the control character U+0080.
    EXPECT_EQ(AnsiByte(0x80), std::nullopt);
    EXPECT_EQ(AnsiByte(U'€'), 0x80);
}

}  // namespace
}  // namespace telvo
