#pragma once

#include <functional>

#include <QString>

#include "rom/rom_image.h"

namespace telvo {

/// The one door to the image file. Nothing of it is kept between commands, so what another program
/// did in between is respected, and a command's writes land together or not at all.
class RomFile {
public:
    /// No image.
    RomFile() = default;
    /// Takes the file to have a copier header unless it is a whole number of banks long.
    explicit RomFile(QString path);
    RomFile(QString path, int header_size);

    bool IsOpen() const { return !path_.isEmpty(); }
    const QString& Path() const { return path_; }
    int HeaderSize() const;

    /// False when the file's length did not tell its header size as it was opened. It is then read with a
    /// guessed header, so every place in it is a guess, and nothing is written there.
    bool HeaderIsKnown() const { return header_known_; }
    /// Throws `FileError`, naming the length, unless the header is known. A command that asks anything
    /// before it writes calls this first.
    void RefuseIfHeaderInDoubt() const;

    /// The path of a file that belongs to the image: its own less the extension, then `suffix`. Throws
    /// `FileError` if that is the image itself.
    QString SideFile(const QString& suffix) const;
    /// Throws `FileError` if `path` names the image, which an export beside it must not replace.
    void RefuseImage(const QString& path,
                     const QString& reason = "This is the ROM itself, so it is not written.") const;

    /// These throw `FileError`, and then leave the file as it was.
    RomImage Read() const;
    void Replace(const RomImage& image) const;
    void Edit(const std::function<void(RomImage&)>& change) const;
    /// For the tools that add or remove the copier header, or patch the file as a whole. Every write to
    /// the image passes here, and is refused here unless its header is known.
    void ReplaceFile(ByteSpan file) const;

private:
    int HeaderSizeAtLength(qint64 length) const;

    QString path_;
    int header_size_ = 0;
    bool header_known_ = true;
};

/// Whether an image of `length` bytes is whole banks, with or without a copier header, so that its length
/// tells its header size.
bool LengthTellsHeaderSize(qint64 length);

}  // namespace telvo
