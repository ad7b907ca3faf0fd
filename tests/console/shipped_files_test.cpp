/*
 * Assembles the console code into a temporary folder and compares the results byte for byte with
 * the files that lie under `files/`, so a changed source whose files were not made again fails the
 * test.
 */
#include <QProcess>

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/paths.h"
#include "support/temp_folder.h"

namespace telvo {
namespace {

TEST(ConsoleFiles, AreWhatTheirSourceAssemblesTo) {
    const TempFolder folder;
    ASSERT_EQ(QProcess::execute(SourcePath("assets/console/assemble"), {folder.Path()}), 0);

    for (const QString name : {"TestRoom/quickmet.bin", "TestRoom/quickmet.srm",
                               "Public Patches/Q_AMS_00.bin", "Public Patches/Q_AMS_01.bin"}) {
        EXPECT_TRUE(ReadFile(folder.Path(name)) == ReadFile(SourcePath("files/" + name)))
            << qPrintable(name) << " is out of date: run assets/console/assemble";
    }
}

}  // namespace
}  // namespace telvo
