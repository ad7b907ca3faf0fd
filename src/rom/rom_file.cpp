#include "rom/rom_file.h"

#include <utility>

#include <QFileInfo>

#include "base/error.h"
#include "base/files.h"

namespace telvo {

RomFile::RomFile(QString path) : path_(std::move(path)) {
    const qint64 length = QFileInfo(path_).size();
    header_size_ = length % kBankSize == 0 ? 0 : kCopierHeaderSize;
    header_known_ = LengthTellsHeaderSize(length);
}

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

void RomFile::RefuseIfHeaderInDoubt() const {
    if (header_known_) return;
    const qint64 length = QFileInfo(path_).size();
    // Another program may have mended the length since, but the open windows read at guessed places.
    const QString reason =
        LengthTellsHeaderSize(length)
            ? "The image is %1 bytes long now, but when it was opened it was neither whole banks of %2 bytes "
              "nor whole banks and a %3-byte header, so TELVO could not tell where its data begins and writes "
              "nothing into it.\nOpen it again."
            : "The image is %1 bytes long: neither whole banks of %2 bytes nor whole banks and a %3-byte "
              "header, so TELVO cannot tell where its data begins and writes nothing into it.\nCut or pad it "
              "to whole banks, with or without a %3-byte header, and open it again.";
    throw FileError(path_, reason.arg(length).arg(kBankSize).arg(kCopierHeaderSize));
}

void RomFile::ReplaceFile(ByteSpan file) const {
    if (!IsOpen()) throw Error("No ROM is open.");
    RefuseIfHeaderInDoubt();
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
