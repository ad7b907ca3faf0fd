#pragma once

#include <QRect>
#include <QString>

#include "document/block_clipboard.h"
#include "editing/block_rules.h"
#include "editing/tile_defaults.h"
#include "room/room.h"

// The ways to fill the clipboard. Of a larger rectangle it takes the top left 16 x 16 cells.

namespace telvo {

/// Turns one of the two mirrorings on or off, which reverses the order of the cells. They reach as far as
/// the last enabled one of the first row and column, and their enabled flags stay in place.
void MirrorClipboard(BlockClipboard& clipboard, Qt::Orientation orientation);
void ClearMirroring(BlockClipboard& clipboard);

/// The BTS comes along from either layer. Cells that the level data lacks are disabled.
void CopyRoomToClipboard(BlockClipboard& clipboard, const Room& room, Layer layer, QRect cells);
/// `tiles` are columns and rows of the graphic sheet.
void CopyTilesToClipboard(BlockClipboard& clipboard, const TileDefaultsFile& defaults, QRect tiles);

/// These work on .CLP files, which hold neither the enabled flags nor the mirroring, and throw `FileError`.
void SaveClipboardFile(const BlockClipboard& clipboard, const QString& path);
void LoadClipboardFile(BlockClipboard& clipboard, const QString& path);

}  // namespace telvo
