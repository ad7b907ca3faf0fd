#pragma once

#include <QDir>
#include <QTemporaryDir>

namespace telvo {

/// A folder that goes away with the test. It has a blank in its name, as users' folders do.
class TempFolder {
public:
    QString Path() const { return folder_.path(); }
    QString Path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_{QDir::tempPath() + "/telvo test XXXXXX"};
};

}  // namespace telvo
