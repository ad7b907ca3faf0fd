#include "document/program_folder.h"

#include <filesystem>
#include <system_error>

#include <QDir>

#include "base/files.h"
#include "graphics/graphic_set.h"

namespace telvo {
namespace {

QString TileDefaultsName(int graphic_set) {
    return QString("menus/%1.val").arg(graphic_set);
}

}  // namespace

QString ProgramFolder::TileDefaultsPath(int graphic_set) const {
    return File(TileDefaultsName(graphic_set));
}

void ProgramFolder::RestoreDataFiles(Prompter& prompter) const {
    for (const char* name : {"mdb.txt", "level_entries.txt", "special_gfx.txt"}) {
        RunCommand(prompter, [&] { RestoreOriginal(name, prompter); });
    }
    if (!MakeMenuFolder(prompter)) return;
    // One command for all of them, so that a lost folder is reported once.
    RunCommand(prompter, [&] {
        for (int set = 1; set <= kGraphicSetCount; ++set) RestoreOriginal(TileDefaultsName(set), prompter);
    });
}

bool ProgramFolder::MakeMenuFolder(Prompter& prompter) const {
    std::error_code error;
    std::filesystem::create_directories(QDir(File("menus")).filesystemPath(), error);
    if (!error) return true;
    prompter.Tell(QString("Oh noes!\n\nError %1 has set you up the bomb!\n"
                          "It says '%2' but I know the truth.\nThe truth is out there!")
                      .arg(error.value())
                      .arg(QString::fromLocal8Bit(error.message().c_str())),
                  "Make your time!", Icon::Critical);
    return false;
}

void ProgramFolder::RestoreOriginal(const QString& name, Prompter& prompter) const {
    // A file that is there but cannot be read still holds the user's edits, and is left alone.
    if (FileExists(File(name), prompter) || QFile::exists(File(name))) return;
    WriteFile(File(name), ReadFile(File("ORIGINALS/" + name)));
}

}  // namespace telvo
