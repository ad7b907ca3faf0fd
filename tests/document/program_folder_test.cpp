/*
 * Checks how the program's data files are restored from their originals. Missing and empty files
 * are filled again, files with content are left alone, and each failure becomes a prompt while the
 * remaining files are still tried.
 */
#include "document/program_folder.h"

#include "base/files.h"
#include "support/workbench.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using ProgramFolderTest = EditorTest;

TEST_F(ProgramFolderTest, RestoresMissingAndEmptyFilesButKeepsEditedOnes) {
    QDir(Folder().File("menus")).removeRecursively();
    WriteFile(Folder().File("mdb.txt"), {});
    WriteFile(Folder().File("level_entries.txt"), ToBytes("278000"));

    Folder().RestoreDataFiles(User());

    EXPECT_THAT(User().TakeTexts(), ElementsAre());
    EXPECT_EQ(ReadFile(Folder().File("mdb.txt")).size(), 263u * 7);
    EXPECT_EQ(ReadFile(Folder().File("level_entries.txt")), ToBytes("278000"));
    EXPECT_EQ(ReadFile(Folder().File("menus/29.val")).size(), 2048u);
}

TEST_F(ProgramFolderTest, ReportsWhatCannotBeRestored) {
    QFile::remove(Folder().File("mdb.txt"));
    // With the original gone too, there is nothing to copy from.
    QFile::remove(Folder().File("ORIGINALS/mdb.txt"));
    QDir(Folder().File("menus")).removeRecursively();
    // A plain file under the folder's name keeps the folder from being created, which gives the
    // second prompt.
    WriteFile(Folder().File("menus"), ToBytes("in the way"));

    Folder().RestoreDataFiles(User());

    const std::vector<Prompt> prompts = User().TakePrompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_TRUE(prompts[0].Text.contains("mdb.txt"));
    EXPECT_EQ(prompts[1].Title, "Make your time!");
}

}  // namespace
}  // namespace telvo
