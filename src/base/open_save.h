#pragma once

#include <QString>
#include <QStringList>

#include "base/prompter.h"

namespace telvo {

/// Asks the user for a file. Each command makes its own, so nothing is remembered in between.
struct OpenSave {
    /// Pairs of a description and its patterns, all separated by "|"; patterns are separated by ";".
    QString Filter = "SNES|*.smc;*.swc;*.fig|All Files (*.*)|*.*";
    QString DialogTitle;  ///< Empty for the platform's own.
    QString InitDir;      ///< Empty for the program folder.
    QString DefaultExt;   ///< Added to a typed name that has no extension.
    QString FileName;     ///< The name proposed, and afterwards the path chosen.

    /// False, with `FileName` as it was, when the user cancels.
    bool ShowOpen(Prompter& prompter) { return Show(prompter, FileAccess::Open); }
    bool ShowSave(Prompter& prompter) { return Show(prompter, FileAccess::Save); }

    /// `Filter` as Qt's file dialog takes it.
    QStringList NameFilters() const;

private:
    bool Show(Prompter& prompter, FileAccess access);
};

}  // namespace telvo
