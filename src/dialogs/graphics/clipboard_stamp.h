#pragma once

#include <span>

#include <QPoint>

#include "document/block_clipboard.h"
#include "game/tilemap_word.h"
#include "graphics/tile_tables.h"

namespace telvo {

/// Writes the tiles of the clipboard's blocks into a background, from the cell `start` of the page that
/// `words` begins with. A block past the right edge lands at the left one, two rows lower.
void StampClipboard(std::span<TilemapWord> words, QPoint start, const BlockClipboard& clipboard,
                    const TileTables& tables, bool force_to_background);

}  // namespace telvo
