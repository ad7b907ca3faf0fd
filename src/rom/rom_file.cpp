#include "rom/rom_file.h"

#include <utility>

#include <QFileInfo>

#include "base/error.h"
#include "base/files.h"

namespace telvo {

RomFile::RomFile(QString path)
    : path_(std::move(path)),
      header_size_(QFileInfo(path_).size() % kBankSize == 0 ? 0 : kCopierHeaderSize) {}

RomFile::RomFile(QString path, int header_size) : path_(std::move(path)), header_size_(header_size) {}

int RomFile::HeaderSize() const {
    return HeaderSizeAtLength(QFileInfo(path_).size());
}

QString RomFile::SideFile(const QString& suffix) const {
    const QString extension = QFileInfo(path_).suffix();
    const QString path = (extension.isEmpty() ? path_ : path_.chopped(extension.size() + 1)) + suffix;
    RefuseImage(path);
    return path;
}

void RomFile::RefuseImage(const QString& path, const QString& reason) const {
    // Qt takes two missing files as one.
    if (const QFileInfo file(path); file.exists() && file == QFileInfo(path_)) throw FileError(path, reason);
}

RomImage RomFile::Read() const {
    if (!IsOpen()) throw Error("No ROM is open.");
    Bytes file = ReadFile(path_);
    const int header_size = HeaderSizeAtLength(qint64(file.size()));
    return RomImage(std::move(file), header_size, path_);
}

void RomFile::Replace(const RomImage& image) const {
    ReplaceFile(image.File());
}

void RomFile::Edit(const std::function<void(RomImage&)>& change) const {
    RomImage image = Read();
    change(image);
    Replace(image);
}

void RomFile::ReplaceFile(ByteSpan file) const {
    if (!IsOpen()) throw Error("No ROM is open.");
    WriteFile(path_, file);
}

// Another program may have added or removed the header since the file was opened. A length that
// leaves no doubt therefore decides; an odd one, as a patch can leave it, changes nothing.
int RomFile::HeaderSizeAtLength(qint64 length) const {
    return LengthTellsHeaderSize(length) ? int(length % kBankSize) : header_size_;
}

bool LengthTellsHeaderSize(qint64 length) {
    const qint64 remainder = length % kBankSize;
    return remainder == 0 || remainder == kCopierHeaderSize;
}

}  // namespace telvo
