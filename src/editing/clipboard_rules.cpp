/*
 * Fills the clipboard from a room, the graphic sheet or a file, and mirrors it in place. Both copy
 * functions go through `Fill`, which undoes the old mirroring, sets the size and then asks a
 * callback for each cell. Files go through `ClipboardFile`, a record of fixed layout. Mirroring
 * really moves the cells, and the two flags only record that it was done.
 */
#include "editing/clipboard_rules.h"

#include <array>
#include <cstdint>
#include <tuple>
#include <utility>

#include "base/error.h"
#include "base/files.h"
#include "graphics/graphic_sheet.h"
#include "rom/record.h"

namespace telvo {
namespace {

/// The cells are elements 1 to 256 of both arrays.
struct ClipboardFile {
    // The elements that hold no cell still count in the file's length, so shrinking an array would
    // shift the fields after it.
    std::array<BlockWord, 513> ClipTiles{};
    std::array<BTSValue, 257> ClipBTS{};
    std::uint16_t ClipPixelWidth = 0;
    std::uint16_t ClipPixelHeight = 0;

    // The order here is the order in the file. As `self` may be const or not, the same list serves
    // both writing and reading.
    static constexpr auto Fields(auto& self) {
        return std::tie(self.ClipTiles, self.ClipBTS, self.ClipPixelWidth, self.ClipPixelHeight);
    }
};

bool IsClipboardLength(int pixels) {
    // Zero passes, so the file of an empty clipboard can be loaded.
    return pixels % kBlockPixels == 0 && pixels <= kClipStride * kBlockPixels;
}

/// Enables exactly the cells of that size.
void Resize(BlockClipboard& clipboard, QSize size) {
    // A size of 20 x 3 becomes 16 x 3. The loops run over all 16 x 16 cells, so that those left
    // from a larger clipboard are switched off.
    size = size.boundedTo({kClipStride, kClipStride});
    clipboard.Columns = size.width();
    clipboard.Rows = size.height();
    for (int row = 0; row < kClipStride; ++row) {
        for (int column = 0; column < kClipStride; ++column) {
            clipboard.At(column, row).Enabled = column < clipboard.Columns && row < clipboard.Rows;
        }
    }
}

/// `source` gives the cell for a column and row of `area`.
void Fill(BlockClipboard& clipboard, QRect area, auto source) {
    // This has to come before the new cells, which it would otherwise reverse in place of the old
    // ones.
    ClearMirroring(clipboard);
    Resize(clipboard, area.size());
    for (int row = 0; row < clipboard.Rows; ++row) {
        for (int column = 0; column < clipboard.Columns; ++column) {
            // This also replaces the flag that `Resize` has set, so a source can leave a cell
            // disabled.
            clipboard.At(column, row) = source(area.left() + column, area.top() + row);
        }
    }
}

}  // namespace

void MirrorClipboard(BlockClipboard& clipboard, Qt::Orientation orientation) {
    // With cells 0 to 4 of the first row enabled, `columns` becomes 5: cells 0 and 4 swap, 1 and 3
    // swap, and 2 stays.
    int columns = kClipStride;
    while (columns > 0 && !clipboard.At(columns - 1, 0).Enabled) --columns;
    int rows = kClipStride;
    while (rows > 0 && !clipboard.At(0, rows - 1).Enabled) --rows;

    const bool across = orientation == Qt::Horizontal;
    // Only half of the mirrored direction is walked. Going all the way would swap each pair twice
    // and change nothing.
    for (int row = 0; row < (across ? rows : rows / 2); ++row) {
        for (int column = 0; column < (across ? columns / 2 : columns); ++column) {
            ClipCell& one = clipboard.At(column, row);
            ClipCell& other =
                across ? clipboard.At(columns - 1 - column, row) : clipboard.At(column, rows - 1 - row);
            std::swap(one.Word, other.Word);
            std::swap(one.BTS, other.BTS);
        }
    }
    bool& mirrored = across ? clipboard.HFlip : clipboard.VFlip;
    mirrored = !mirrored;
}

void ClearMirroring(BlockClipboard& clipboard) {
    if (clipboard.HFlip) MirrorClipboard(clipboard, Qt::Horizontal);
    if (clipboard.VFlip) MirrorClipboard(clipboard, Qt::Vertical);
}

void CopyRoomToClipboard(BlockClipboard& clipboard, const Room& room, Layer layer, QRect cells) {
    const LevelData& level = room.Level;
    const auto& words = layer == Layer::One ? level.Layer1Tiles : level.Layer2Tiles;
    Fill(clipboard, cells, [&](int column, int row) {
        const int block = room.BlockAt(column, row);
        return block < std::ssize(words) ? ClipCell{words[block], level.BTSBytes[block], true} : ClipCell{};
    });
}

void CopyTilesToClipboard(BlockClipboard& clipboard, const TileDefaultsFile& defaults, QRect tiles) {
    Fill(clipboard, tiles, [&](int column, int row) {
        // Tiles are numbered row by row, so column 3 of row 2 is tile 2 * `kSheetColumns` + 3.
        // That number alone makes up the word until the type is set.
        const int tile = row * kSheetColumns + column;
        const TileDefault values = defaults.Of(tile);
        BlockWord word{std::uint16_t(tile)};
        word.SetType(values.UsableType());
        return ClipCell{word, values.BTS, true};
    });
}

void SaveClipboardFile(const BlockClipboard& clipboard, const QString& path) {
    ClipboardFile file;
    for (int cell = 0; cell < std::ssize(clipboard.Cells); ++cell) {
        // Cell 0 goes to element 1 and cell 255 to element 256. The cells are written in their
        // present order, so a mirrored clipboard is saved reversed.
        file.ClipTiles[cell + 1] = clipboard.Cells[cell].Word;
        file.ClipBTS[cell + 1] = clipboard.Cells[cell].BTS;
    }
    file.ClipPixelWidth = clipboard.Columns * kBlockPixels;
    file.ClipPixelHeight = clipboard.Rows * kBlockPixels;
    WriteFile(path, Encode(file));
}

void LoadClipboardFile(BlockClipboard& clipboard, const QString& path) {
    const Bytes bytes = ReadFile(path);
    const auto file = Decode<ClipboardFile>(bytes);
    // The checks come before the first change, so a refused file leaves the clipboard as it was.
    // Extra bytes at the end are accepted.
    if (std::ssize(bytes) < kStoredSize<ClipboardFile> || !IsClipboardLength(file.ClipPixelWidth) ||
        !IsClipboardLength(file.ClipPixelHeight)) {
        throw FileError(path, "This is not a clipboard file.");
    }
    for (int cell = 0; cell < std::ssize(clipboard.Cells); ++cell) {
        clipboard.Cells[cell].Word = file.ClipTiles[cell + 1];
        clipboard.Cells[cell].BTS = file.ClipBTS[cell + 1];
    }
    Resize(clipboard, {file.ClipPixelWidth / kBlockPixels, file.ClipPixelHeight / kBlockPixels});
}

}  // namespace telvo
