#pragma once

#include <QString>

#include "base/prompter.h"

namespace telvo {

/// The folder that holds the program, its settings and its data files.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }
    QString SettingsPath() const { return path_ + "/TELVO.ini"; }
    /// A file or folder under `files`, such as "temp/ttable.bin".
    QString File(const QString& name) const { return path_ + "/files/" + name; }
    /// The default block types and BTS values of a graphic set (1 to 29).
    QString TileDefaultsPath(int graphic_set) const;

    /// Copies each missing or empty data file back from `files/ORIGINALS`, and reports what it cannot.
    void RestoreDataFiles(Prompter& prompter) const;

private:
    bool MakeMenuFolder(Prompter& prompter) const;
    void RestoreOriginal(const QString& name, Prompter& prompter) const;

    QString path_;
};

}  // namespace telvo
