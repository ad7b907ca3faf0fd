#include "base/open_save.h"

namespace telvo {

QStringList OpenSave::NameFilters() const {
    const QStringList items = Filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        // Qt shows the patterns in brackets itself, and its "*.*" would hide files without a dot.
        const QString description = items[i].section(" (", 0, 0);
        const QString patterns = QString(items[i + 1]).replace("*.*", "*").replace(';', ' ');
        filters << description + " (" + patterns + ")";
    }
    return filters;
}

bool OpenSave::Show(Prompter& prompter, FileAccess access) {
    const QString chosen = prompter.ChooseFile(*this, access);
    if (chosen.isEmpty()) return false;
    FileName = chosen;
    return true;
}

}  // namespace telvo
