#pragma once

#include <stdexcept>

#include <QDir>
#include <QString>

namespace telvo {

/// Stops a command. `RunCommand` catches it and shows its message, which is written for the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString Message() const { return QString::fromUtf8(what()); }
};

/// A file could not be used. The message names the file and the reason.
class FileError : public Error {
public:
    FileError(const QString& path, const QString& reason)
        : Error(QDir::toNativeSeparators(path) + "\n\n" + reason) {}
};

/// The image does not hold what a command needs of it.
class RomError : public FileError {
public:
    using FileError::FileError;
};

}  // namespace telvo
