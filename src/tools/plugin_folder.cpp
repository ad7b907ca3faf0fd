/*
 * Lists the plug-ins of a folder by pairing programs with description files of the same name, and
 * starts the program of one as a process of its own. Each listed file makes its own entry, and
 * `PathOfKind` fills in the path of its partner.
 */
#include "tools/plugin_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QProcess>

#include "base/error.h"

namespace telvo {
namespace {

bool HasExtension(const QFileInfo& file, const char* extension) {
    return file.suffix().compare(extension, Qt::CaseInsensitive) == 0;
}

bool IsDescription(const QFileInfo& file) {
    return HasExtension(file, "spi");
}

// An .exe counts on every system. Elsewhere than on Windows the execute permission is enough,
// except for an .spi file, which stays a description even with it.
bool IsProgram(const QFileInfo& file) {
    if (HasExtension(file, "exe")) return true;
    // What else Windows calls executable, such as a batch file, would get its argument through a shell.
    const bool needs_extension = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
    return !needs_extension && file.isExecutable() && !IsDescription(file);
}

QString NameOf(const QFileInfo& file) {
    // Only the last extension is dropped: "My.Tool.exe" becomes "My.Tool". Other programs keep the
    // full name, so "tool.sh" pairs with "tool.sh.spi".
    return IsDescription(file) || HasExtension(file, "exe") ? file.completeBaseName() : file.fileName();
}

/// The path of `file` if it is of that kind, and otherwise of the first of its namesakes that is.
QString PathOfKind(const QFileInfo& file, const QFileInfoList& files, bool (*is_of_kind)(const QFileInfo&)) {
    if (is_of_kind(file)) return file.absoluteFilePath();
    for (const QFileInfo& other : files) {
        // Case is ignored, so "Foo.exe" finds "foo.spi". With several matches the first in the
        // sorted list is taken.
        if (is_of_kind(other) && NameOf(other).compare(NameOf(file), Qt::CaseInsensitive) == 0) {
            return other.absoluteFilePath();
        }
    }
    return {};
}

}  // namespace

std::vector<Plugin> ListPlugins(const QString& folder) {
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    std::vector<Plugin> plugins;
    for (const QFileInfo& file : files) {
        if (!IsProgram(file) && !IsDescription(file)) continue;
        plugins.push_back(
            {NameOf(file), PathOfKind(file, files, IsProgram), PathOfKind(file, files, IsDescription)});
    }
    return plugins;
}

void StartPlugin(const Plugin& plugin, const QString& rom_path) {
    // True of a description without a program; it is listed all the same and fails only here.
    if (plugin.ProgramPath.isEmpty()) {
        throw FileError(plugin.DescriptionPath, "The plug-in cannot be started: no program has its name.");
    }
    QProcess process;
    process.setProgram(plugin.ProgramPath);
    // As one element of the list, a path with spaces stays one argument. It is made absolute so
    // that it does not depend on the program's working folder.
    process.setArguments({QDir::toNativeSeparators(QFileInfo(rom_path).absoluteFilePath())});
    if (!process.startDetached()) {
        throw FileError(plugin.ProgramPath, "The plug-in cannot be started: " + process.errorString());
    }
}

}  // namespace telvo
