/*
 * Sets up a program folder and an image file in a temporary folder and opens the image in a
 * Document. `known_` holds the image's bytes as the test last knew them, and Changes compares the
 * file with them.
 */
#include "support/workbench.h"

#include <filesystem>
#include <utility>

#include "base/files.h"
#include "support/paths.h"

namespace telvo {
namespace {

std::filesystem::path Native(const QString& path) {
    return QDir(path).filesystemPath();
}

}  // namespace

// `temp_` is declared first, since Path already needs it here.
Workbench::Workbench() : program_folder_(Path("program")), known_(ReadFile(SampleImagePath())) {
    MakeFolder(program_folder_.Path());
    // Neither copy overwrites: a file in ORIGINALS that has the same place as one in `files` would
    // make the second copy throw.
    std::filesystem::copy(Native(SourcePath("files")), Native(program_folder_.File("")),
                          std::filesystem::copy_options::recursive);
    // What the first start restores, without its waiting for the disk.
    std::filesystem::copy(Native(SourcePath("files/ORIGINALS")), Native(program_folder_.File("")),
                          std::filesystem::copy_options::recursive);
    WriteScratchFile(ImagePath(), known_);
    Restart();
}

void Workbench::Restart(NameSwitch name_switch) {
    // The old Document lives until the new one is built, and references from Doc() end with it.
    // The prompter stays, with its unused answers.
    document_ = std::make_unique<Document>(program_folder_, user_, name_switch);
    document_->OpenRom(RomFile(ImagePath()));
}

RomImage Workbench::Image() const {
    return RomFile(ImagePath()).Read();
}

QString Workbench::BytesAt(PcOffset offset, int count) const {
    return HexText(Image().Span(offset, count));
}

void Workbench::Patch(PcOffset offset, const char* hex_bytes) {
    Patch(offset, HexBytes(hex_bytes));
}

void Workbench::Patch(PcOffset offset, ByteSpan bytes) {
    RomImage image = Image();
    image.WriteBytes(offset, bytes);
    // This takes in the whole image, so earlier changes that were not yet asked for drop out of
    // the next Changes too.
    known_ = image.File();
    WriteScratchFile(ImagePath(), known_);
}

QString Workbench::Changes() {
    // The file's present bytes become the new baseline, so each change is reported once.
    const Bytes before = std::exchange(known_, ReadFile(ImagePath()));
    return Differences(before, known_);
}

}  // namespace telvo
