/*
 * Lets the user choose an emulator and runs the current room in it. TestRoom first sees to it that
 * an emulator is set, then builds a patched copy of the ROM and a save file to go with it in the
 * temp folder, and starts the emulator with that copy. The open ROM is only read, and the room
 * comes from the document.
 */
#include "shell/emulator.h"

#include <QDir>
#include <QProcess>

#include "base/error.h"
#include "base/files.h"
#include "base/open_save.h"
#include "game/test_run.h"
#include "room/room_saver.h"

namespace telvo {
namespace {

#ifdef Q_OS_WIN
constexpr char kProgramFilter[] = "EXE|*.exe";
#else
// Programs have no common suffix on these platforms, so all files are offered.
constexpr char kProgramFilter[] = "All Files (*.*)|*.*";
#endif

/// Everything is made before the first file is written.
void PrepareTestRoom(const Document& document, int cursor_block, const QString& copy_path) {
    const ProgramFolder& folder = document.Folder();
    // Comes before anything is read or built, since the file at copy_path is replaced further
    // down.
    document.Rom().RefuseImage(copy_path,
                               "The open ROM is the file that a test run replaces. Move it elsewhere first.");

    // The saver and the patches below work on this image in memory, and it reaches the disk only
    // through WriteFile.
    RomImage copy = document.Rom().Read();
    Room room = RoomForTestRun(document.CurrentRoom());
    // Without the level entries nothing is asked about space, which does not matter in the copy.
    const SaveResult saved =
        SaveRoomState(copy, room, {.WriteHeader = document.WritesHeader()}, document.User());

    const TestRoomOptions options = document.StoredSettings().LoadTestRoomOptions();
    PatchTestRoom(copy, ReadFile(folder.File("TestRoom/quickmet.bin")), room, cursor_block, options);
    const Bytes save_file = TestSaveFile(ReadFile(folder.File("TestRoom/quickmet.srm")), room, options);

    MakeFolder(folder.File("temp"));
    WriteFile(copy_path, copy.File());
    WriteScratchFile(copy_path + ".bin", saved.Level);
    WriteFile(folder.File("temp/quickmet.srm"), save_file);
    // With no folder set, the save file in temp is the only one written.
    if (const QString& srm_folder = document.Preferences().SrmFolder; !srm_folder.isEmpty()) {
        WriteFile(QDir(srm_folder).filePath("quickmet.srm"), save_file);
    }
}

}  // namespace

void ChooseEmulator(Document& document) {
    const QString current = QDir::toNativeSeparators(document.Preferences().EmulatorPath);
    const QString question =
        current.isEmpty() ? "TELVO currently has no default emulator to test rooms in.\n\nChoose one now?"
                          : "TELVO's default emulator is:\n" + current + "\n\nChange now?";
    if (!document.User().AskYesNo(question, "Choose an emulator.")) return;

    OpenSave dialog{.Filter = kProgramFilter, .DialogTitle = "Choose your emulator."};
    if (!dialog.ShowOpen(document.User())) return;
    // Comes before the preferences are edited, so that an error here leaves the old emulator in
    // place.
    SettingsFile::CheckPathFits(dialog.FileName);
    document.EditPreferences([&](Settings& settings) { settings.EmulatorPath = dialog.FileName; });
}

bool TestRoom(Document& document, int cursor_block) {
    const Settings& settings = document.Preferences();
    if (settings.EmulatorPath.isEmpty()) ChooseEmulator(document);
    // This relies on settings referring to the document's own preferences, so that a path just
    // chosen is seen. It is still empty if the user declined, and then no file is written.
    if (settings.EmulatorPath.isEmpty()) return false;

    const QString copy_path = document.Folder().File("temp/quickmet.smc");
    PrepareTestRoom(document, cursor_block, copy_path);
    // The emulator runs on its own and is not waited for. A result of false means that it did not
    // start, though the files for the test run are already written by then.
    if (!QProcess::startDetached(settings.EmulatorPath, {QDir::toNativeSeparators(copy_path)})) {
        throw FileError(settings.EmulatorPath, "The emulator could not be started.");
    }
    return true;
}

}  // namespace telvo
