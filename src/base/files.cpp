#include "base/files.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "base/error.h"

namespace telvo {
namespace {

/// Far above any image, and small enough for every offset to fit in 32 bits.
constexpr qint64 kLargestFile = 256 << 20;

bool WriteAll(QIODevice& file, ByteSpan bytes) {
    return bytes.empty() || file.write(AsText(bytes).data(), qint64(bytes.size())) == qint64(bytes.size());
}

/// Why the system refused a write, in the user's words where the reason is a common one. `error` is the
/// system's number for it, and `said` what Qt made of it, which may be nothing.
QString WriteFailure(int error, const QString& said) {
    QString reason;
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            reason = "the disk is full";
            break;
        case EROFS:
            reason = "the disk is read-only";
            break;
        case EACCES:
        case EPERM:
            reason = "there is no permission to write it";
            break;
        case EFBIG:
            reason = "it would be larger than the system lets a file grow";
            break;
        case 0:
            reason = said;
            break;
        default:
            reason = QString::fromLocal8Bit(std::strerror(error));
    }
    return "The file cannot be written: " + reason + ".";
}

/// Throws `FileError` if the file is there and must not or cannot be written over.
void CheckWritable(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return;
    // The system lets an administrator write over a read-only file, but its owner meant it to be kept.
    constexpr auto kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!(info.permissions() & kAnyWrite)) throw FileError(path, "The file is read-only.");
    if (info.isWritable()) return;
    // Opening the file to append to it changes nothing, and makes the system say why it may not be written.
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        throw FileError(path, WriteFailure(errno, file.errorString()));
    }
}

}  // namespace

bool FileExists(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile()) return false;
    if (file.size() > 0) return true;
    QFile::remove(path);
    return false;
}

bool FileExists(const QString& path, Prompter& prompter) {
    if (!FileExists(path)) return false;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) return true;
    prompter.Tell(QString("Error #%1 in FileExists.\n\nNot sure if all is well.").arg(file.error()));
    return false;
}

QString PathIgnoringCase(const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo::exists(path)) return path;
    for (QDirIterator files(folder, QDir::Files); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        if (file.fileName().compare(name, Qt::CaseInsensitive) == 0) return file.filePath();
    }
    return path;
}

void KillFile(const QString& path, Prompter& prompter) {
    QFile file(path);
    if (!file.exists() || file.remove()) return;
    prompter.Tell(QString("Error #%1 in KillFile.\n\nMost likely, all is well.").arg(file.error()));
}

Bytes ReadFile(const QString& path) {
    if (!QFileInfo(path).isFile()) throw FileError(path, "There is no such file.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw FileError(path, "The file cannot be read: " + file.errorString());
    }
    const qint64 size = file.size();
    if (size > kLargestFile) throw FileError(path, "The file is too large.");
    Bytes bytes(size);
    if (size > 0 && file.read(reinterpret_cast<char*>(bytes.data()), size) != size) {
        throw FileError(path, "The file cannot be read: " + file.errorString());
    }
    return bytes;
}

Bytes ReadFileIfPresent(const QString& path) {
    try {
        return ReadFile(path);
    } catch (const FileError&) {
        return {};
    }
}

void WriteFile(const QString& path, ByteSpan bytes) {
    CheckWritable(path);
    QSaveFile file(path);
    // Unbuffered, because a failure that shows only when a buffer is flushed would not stop the commit.
    // The reason is taken at once: committing a file whose write failed forgets it.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes)) {
        throw FileError(path, WriteFailure(errno, file.errorString()));
    }
    errno = 0;
    if (!file.commit()) throw FileError(path, WriteFailure(errno, file.errorString()));
}

void WriteScratchFile(const QString& path, ByteSpan bytes) {
    QFile file(path);
    if (!file.remove()) QDir().mkpath(QFileInfo(path).path());
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) WriteAll(file, bytes);
}

void MakeFolder(const QString& path) {
    if (!QDir().mkpath(path)) throw FileError(path, "The folder cannot be made.");
}

void FailWritesPastTheSizeLimit() {
#ifdef SIGXFSZ
    // A handler that does nothing, not an ignored signal: the emulator and the plug-ins that the editor
    // starts would inherit that, and they get the system's default back.
    struct sigaction action = {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, nullptr);
#endif
}

}  // namespace telvo
