/*
 * Runs the finished program on a virtual desktop, and the build and shell scripts in temporary
 * folders, and judges them by the files they leave. The editor is a separate process, so the tests
 * steer it with xdotool and poll with WaitFor until a file or window reaches the expected state.
 * Mouse positions are absolute screen positions, which hold while the window stands at the top
 * left corner. Without the needed tools the desktop tests are skipped.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "rom/rom_file.h"
#include "room/room_loader.h"
#include "support/byte_checks.h"
#include "support/paths.h"
#include "support/sample_rooms.h"
#include "support/virtual_desktop.h"

namespace telvo {
namespace {

// This hits the button while the 801 pixel wide window is at 0,0; once the window has been dragged
// the position no longer fits.
constexpr char kClickCloseButton[] = "mousemove 792 9 click 1";

QByteArray Content(const QString& path) {
    return AsText(ReadFileIfPresent(path)).toByteArray();
}

TEST(ProgramTest, OpensARoomSavesItAndComesBackToIt) {
    if (!VirtualDesktop::IsAvailable()) GTEST_SKIP() << "Needs Xvfb, openbox and xdotool";
    VirtualDesktop desktop;
    const QString image = desktop.Path("sample.smc");
    // The image is read from disk at each call, so a poll sees what the editor has written in the
    // meantime.
    const auto load = [](const QString& path, RoomId room) {
        return LoadRoomState(RomFile(path).Read(), room);
    };
    // The work file holds the room's unpacked level data, so its content tells which room the
    // editor has finished opening.
    const auto wait_for_work_file = [&](RoomId room) {
        const Bytes level = load(image, room).Level.Data;
        WaitFor("the room's work file", [&] { return ReadFileIfPresent(image + ".bin") == level; });
    };
    constexpr RoomId kSecondRoom = 0x792B3;

    desktop.StartEditor();
    desktop.WaitForRoom();
    wait_for_work_file(sample::kFirstRoom);
    const QString window = desktop.Input("search --sync --onlyvisible --name ^TELVO$");
    // Keys go to the active window, so it has to be activated before any are sent.
    desktop.Input("windowactivate --sync " + window);
    EXPECT_THAT(desktop.Input("getwindowgeometry --shell " + window).toStdString(),
                testing::HasSubstr("X=0\nY=0\nWIDTH=801\nHEIGHT=436"));

    desktop.Input("mousemove 660 15 click 1 key Down Return");
    wait_for_work_file(kSecondRoom);
    // Read before the wheel is turned, as the value to count from.
    const int graphic_set = load(image, kSecondRoom).Loaded.CurrentState.GraphicSet;
    // The page "Other", and a turn of the wheel over its list of graphic sets.
    desktop.Input("mousemove 755 40 click 1 mousemove 645 98 click 5 key ctrl+s");
    // One notch down selects the next entry, so the saved number must be one higher. The save runs
    // in the other process, hence the poll.
    WaitFor("the saved graphic set",
            [&] { return load(image, kSecondRoom).Loaded.CurrentState.GraphicSet == graphic_set + 1; });

    desktop.Input(kClickCloseButton);
    EXPECT_EQ(desktop.WaitForEnd(), 0);
    EXPECT_FALSE(QFile::exists(image + ".bin"));
    // The expected settings are 699 zero bytes with the filled fields laid over them: 12 bytes and
    // the five characters of the room id at 0, the version at 99. The image path follows, padded
    // with spaces to 256, which makes 955 bytes. Both replacements are as long as what they
    // replace, so nothing shifts.
    QByteArray expected(699, '\0');
    expected.replace(0, 17, QByteArray::fromHex("00 10 00 00 FF 00 00 00 00 00 00 00") + "792B3");
    expected.replace(99, 5, "01.00");
    expected += image.toUtf8().leftJustified(256, ' ');
    EXPECT_EQ(HexText(ReadFile(desktop.Path("TELVO.ini"))), HexText(ToBytes(expected)));

    desktop.StartEditor();
    desktop.WaitForRoom();
    wait_for_work_file(kSecondRoom);

    // The title strip drags the window, and the close button with it.
    desktop.Input("mousemove 720 24 mousedown 1 mousemove 820 74 mouseup 1");
    // The pointer went from 720,24 to 820,74, so the window has to move by 100 and 50 from 0,0.
    WaitFor("the window to move", [&] {
        return desktop.Input("search --onlyvisible --name ^TELVO$ getwindowgeometry --shell")
            .contains("X=100\nY=50");
    });
}

TEST(ProgramTest, ASaveBeyondTheFileSizeLimitSaysWhyAndTheProgramGoesOn) {
    if (!VirtualDesktop::IsAvailable()) GTEST_SKIP() << "Needs Xvfb, openbox, xdotool and xclip";
    VirtualDesktop desktop;
    const QString image = desktop.Path("sample.smc");
    const Bytes before = ReadFile(image);
    // The limit is a third of the image's size, so the image cannot be written out in full.
    desktop.StartEditor(before.size() / 3);
    desktop.WaitForRoom();
    // A search fails when a window goes while it looks at it, and is then asked again.
    const auto windows = [&] {
        try {
            return desktop.Input("search --onlyvisible --name ^TELVO$")
                .split('\n', Qt::SkipEmptyParts)
                .size();
        } catch (const std::runtime_error&) {
            // No real count is negative, so -1 satisfies neither of the waits below and the search
            // is repeated.
            return qsizetype(-1);
        }
    };
    const QString window = desktop.Input("search --sync --onlyvisible --name ^TELVO$").section('\n', 0, 0);
    desktop.Input("windowactivate --sync " + window);
    // The message box matches the same title pattern, so it shows up as a rise in this count, and
    // its closing as a return to it.
    const qsizetype before_save = windows();

    // Another graphic set, as above, and Save Room.
    desktop.Input("mousemove 755 40 click 1 mousemove 645 98 click 5 key ctrl+s");
    WaitFor("a message", [&] { return windows() > before_save; });
    // A message box copies what it says at Ctrl+C.
    QString message;
    WaitFor("the message's text", [&] {
        // The key is sent again at each try, because the box may not have the focus yet at the
        // first.
        desktop.Input("key ctrl+c");
        QProcess clipboard;
        // The display is set for xclip alone, so it reads the clipboard of the virtual desktop and
        // not that of the desktop running the tests.
        clipboard.start("env", {"DISPLAY=" + desktop.Display(), "xclip", "-o", "-selection", "clipboard",
                                "-t", "UTF8_STRING"});
        clipboard.waitForFinished();
        message = QString::fromUtf8(clipboard.readAllStandardOutput());
        return !message.isEmpty();
    });
    EXPECT_THAT(message.toStdString(),
                testing::HasSubstr("The file cannot be written: it would be larger than the system lets a "
                                   "file grow."));
    desktop.Input("key Return");
    // The program is still there to close its message and then itself.
    WaitFor("the message to close", [&] { return windows() == before_save; });
    desktop.Input(kClickCloseButton);
    EXPECT_EQ(desktop.WaitForEnd(), 0);
    EXPECT_TRUE(ReadFile(image) == before);
    // The pattern also catches a work file or a partly written copy beside the image.
    EXPECT_THAT(QDir(desktop.Path("")).entryList({"sample.smc*"}, QDir::Files | QDir::Hidden),
                testing::ElementsAre("sample.smc"));
}

TEST(BuildTest, ARebuildReplacesOnlyWhatTheUserLeftAlone) {
    const TempFolder temp;
    const auto put = [&](const QString& name, const char* text) {
        WriteScratchFile(temp.Path(name), ToBytes(text));
    };
    const auto lay_out = [&] {
        RunProgram("cmake",
                   {"-DSOURCE=" + temp.Path("shipped"), "-DDESTINATION=" + temp.Path("files"),
                    "-DRECORD=" + temp.Path("record"), "-P", SourcePath("cmake/lay_out_files.cmake")});
    };
    // One name lies in a subfolder and one has a letter outside ASCII, to cover both kinds of
    // path.
    const QStringList names = {"notes/edited.txt", "Français.txt", "deleted.txt"};
    for (const QString& name : names) put("shipped/" + name, "first");
    lay_out();
    put("files/notes/edited.txt", "mine");
    put("files/mdb.txt", "my rooms");
    QFile::remove(temp.Path("files/deleted.txt"));
    for (const QString& name : names) put("shipped/" + name, "second");
    lay_out();
    // The repeated run has nothing new to bring, and must still recognise the edited file as the
    // user's.
    lay_out();

    EXPECT_EQ(Content(temp.Path("files/notes/edited.txt")), "mine");
    EXPECT_EQ(Content(temp.Path("files/mdb.txt")), "my rooms");
    EXPECT_EQ(Content(temp.Path("files/Français.txt")), "second");
    // A deleted file does not count as edited, so it comes back in its new version.
    EXPECT_EQ(Content(temp.Path("files/deleted.txt")), "second");
}

TEST(BuildTest, TheSampleNeverReplacesSettingsOrAnEditedCopy) {
    const TempFolder temp;
    // The space, the ö and the %s would break a script that leaves the path unquoted or uses it as
    // a format.
    const QString folder = temp.Path("Työkalut %s");
    const auto offer = [&] {
        // With -c, bash hands the first argument after the command to it as $0, so the script's
        // path is $0, the folder $1 and the sample $2.
        RunProgram("bash", {"-c", R"(source "$0" && offer_sample "$1" "$2")", SourcePath("scripts/common.sh"),
                            folder, SampleImagePath()});
    };
    WriteScratchFile(folder + "/sample.smc", ToBytes("my work"));
    offer();
    EXPECT_EQ(Content(folder + "/sample.smc"), "my work");
    // The settings are created even though the sample was kept: 699 zero bytes, then the path
    // padded to 256.
    EXPECT_EQ(Content(folder + "/TELVO.ini"),
              QByteArray(699, '\0') + (folder + "/sample.smc").toUtf8().leftJustified(256, ' '));

    WriteScratchFile(folder + "/TELVO.ini", ToBytes("my settings"));
    offer();
    EXPECT_EQ(Content(folder + "/TELVO.ini"), "my settings");
}

}  // namespace
}  // namespace telvo
