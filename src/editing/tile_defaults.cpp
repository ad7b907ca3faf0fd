#include "editing/tile_defaults.h"

#include <algorithm>
#include <utility>

#include <QFileInfo>

#include "base/files.h"
#include "graphics/graphic_sheet.h"

namespace telvo {
namespace {

Bytes Padded(Bytes bytes) {
    bytes.resize(std::max<std::size_t>(bytes.size(), 2 * kSheetBlocks));
    return bytes;
}

}  // namespace

TileDefaultsFile::TileDefaultsFile(QString path)
    : path_(std::move(path)), bytes_(Padded(ReadFileIfPresent(path_))) {}

TileDefault TileDefaultsFile::Of(int tile) const {
    return {bytes_[tile], bytes_[kSheetBlocks + tile]};
}

void TileDefaultsFile::Store(int tile, TileDefault values) {
    // A file that is there and cannot be read must not be replaced by zeros.
    if (QFileInfo::exists(path_)) bytes_ = Padded(ReadFile(path_));
    bytes_[tile] = values.Type;
    bytes_[kSheetBlocks + tile] = values.BTS;
    MakeFolder(QFileInfo(path_).path());
    WriteFile(path_, bytes_);
}

}  // namespace telvo
