/*
 * Runs the commands that create and apply IPS patches, against patches assembled from hex text.
 * Run queues the chosen file, executes the command and returns what the user was shown, joined by
 * '|', so a second message would show up in the comparison. Effects on the image are read through
 * Changes, which ignores the bytes that a test sets up with Patch.
 */
#include "tools/ips_commands.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/workbench.h"

namespace telvo {
namespace {

using testing::IsEmpty;

// The records are an offset of three bytes, a length of two and then the data, so "012345 0002
// ABCD" puts AB CD at 0x12345. Several records may follow each other in one string.
Bytes PatchOf(const char* records) {
    Bytes patch = ToBytes("PATCH");
    Append(patch, HexBytes(records));
    Append(patch, ToBytes("EOF"));
    return patch;
}

class IpsCommandsTest : public EditorTest {
protected:
    void WritePatch(const QString& name, const char* records) {
        WriteScratchFile(Path(name), PatchOf(records));
    }

    /// Runs a command on that file, and gives the one message that it ends with.
    QString Run(void (*command)(Document&), const QString& chosen) {
        User().WillChoose(Path(chosen));
        // RunCommand turns a thrown error into a message, so failures come back from Run as text
        // just like successes.
        RunCommand(User(), [&] { command(Doc()); });
        return User().TakeTexts().join('|');
    }

    QString NativePath(const QString& name) const { return QDir::toNativeSeparators(Path(name)); }
};

TEST_F(IpsCommandsTest, CreatesThePatchBesideTheImage) {
    Patch(0x12345, "00 00");
    QFile::copy(ImagePath(), Path("clean.bak"));
    Patch(0x12345, "AB CD");
    // An older patch of the same name has to be replaced as a whole. The later run with a missing
    // file must in turn leave the new patch alone.
    WritePatch("game.IPS", "000000 0004 01020304");

    EXPECT_EQ(Run(CreateIpsPatch, "clean.bak"), "IPS saved as " + NativePath("game.IPS"));
    EXPECT_EQ(HexText(ReadFile(Path("game.IPS"))), HexText(PatchOf("012345 0002 ABCD")));
    EXPECT_EQ(Changes(), "");

    EXPECT_EQ(Run(CreateIpsPatch, "missing.smc"), NativePath("missing.smc") + "\n\nThere is no such file.");
    EXPECT_EQ(HexText(ReadFile(Path("game.IPS"))), HexText(PatchOf("012345 0002 ABCD")));
}

TEST_F(IpsCommandsTest, AppliesAPatchAndReadsTheBanksAgain) {
    WritePatch("move.ips", "0204AC 0001 B8");
    EXPECT_EQ(Run(ApplyIpsPatch, "move.ips"), "ROM patched!\nTo see changes, open a new room.");
    EXPECT_EQ(Changes(), "0204AC: B8");
    // This byte was loaded when the image was opened, so it is B8 only if the command reads the
    // banks again after patching.
    EXPECT_EQ(Doc().Features().PLMBank, 0xB8);
}

TEST_F(IpsCommandsTest, OffsetsCountTheCopierHeader) {
    WriteScratchFile(ImagePath(), Bytes(0x8200));
    Restart();
    // The file is 0x8000 bytes behind a 512-byte header. Offset 0x210 counts from the start of the
    // file, so 77 lands there and not at 0x410.
    WritePatch("p.ips", "000210 0001 77");
    Run(ApplyIpsPatch, "p.ips");
    EXPECT_EQ(Differences(Bytes(0x8200), ReadFile(ImagePath())), "000210: 77");
}

TEST_F(IpsCommandsTest, AppliesAFolderInTheOrderOfItsNames) {
    Patch(0x100, "00 00 00 00");
    // Both patches write to 0x101, and BB wins there only if a.ips goes first. The order thus
    // ignores case, since by character code 'B' comes before 'a'. The text file is skipped, which
    // leaves 0x103 at 00.
    WritePatch("patches/B.IPS", "000101 0002 BBBB");
    WritePatch("patches/a.ips", "000100 0002 AAAA");
    WritePatch("patches/c.txt", "000103 0001 CC");
    EXPECT_EQ(Run(ApplyIpsFolder, "patches/B.IPS"),
              "ROM patched with 2 IPS patches!\nTo see changes, open a new room.");
    EXPECT_EQ(Changes(), "000100: AA BB BB");
}

TEST_F(IpsCommandsTest, DamagedPatchIsNamedAndNothingIsApplied) {
    WritePatch("patches/a.ips", "000100 0002 AAAA");
    // The second record announces 0x100 bytes, far more than follow. The sound record before it
    // and the sound a.ips must not be applied either, so everything is checked before the image is
    // written.
    WritePatch("patches/b.ips", "000200 0001 BB 000300 0100 BB");
    for (const auto command : {ApplyIpsPatch, ApplyIpsFolder}) {
        const QString message = Run(command, "patches/b.ips");
        EXPECT_TRUE(message.startsWith(NativePath("patches/b.ips") + "\n\n")) << message.toStdString();
        EXPECT_FALSE(message.contains("patched"));
        EXPECT_EQ(Changes(), "");
    }
    EXPECT_TRUE(Run(ApplyIpsFolder, "none.ips").endsWith("There are no IPS patches in this folder."));
}

TEST_F(IpsCommandsTest, CancellingIsSilent) {
    for (const auto command : {CreateIpsPatch, ApplyIpsPatch, ApplyIpsFolder}) {
        User().WillChoose({});
        command(Doc());
    }
    EXPECT_THAT(User().TakeTexts(), IsEmpty());
    EXPECT_EQ(Changes(), "");
    EXPECT_FALSE(QFile::exists(Path("game.IPS")));
}

}  // namespace
}  // namespace telvo
