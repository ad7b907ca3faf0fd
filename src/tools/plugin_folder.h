#pragma once

#include <vector>

#include <QString>

namespace telvo {

/// A separate program that works on the open image.
struct Plugin {
    QString Name;
    /// Either of these is empty when the folder has no such file of that name.
    QString ProgramPath;
    QString DescriptionPath;
};

/// One plug-in for each program and each description file (.spi) of a folder, in the order of their names,
/// so one that has both comes twice. A program is an .exe or, where programs have no extension, any
/// executable file. A missing folder has none.
std::vector<Plugin> ListPlugins(const QString& folder);

/// Starts the program with the image's path as its one argument, and does not wait. Throws `Error`.
void StartPlugin(const Plugin& plugin, const QString& rom_path);

}  // namespace telvo
