#include "dialogs/graphics/clipboard_stamp.h"

#include "game/background.h"

namespace telvo {

void StampClipboard(std::span<TilemapWord> words, QPoint start, const BlockClipboard& clipboard,
                    const TileTables& tables, bool force_to_background) {
    for (int cell = 0; cell < std::ssize(clipboard.Cells); ++cell) {
        const int across = start.x() + 2 * cell;
        const int row = start.y() + across / kBackgroundColumns * 2;
        const int top_left = row * kBackgroundColumns + across % kBackgroundColumns;
        if (top_left >= kBackgroundPageWords) return;
        if (!clipboard.Cells[cell].Enabled) continue;

        BlockWord block = clipboard.Cells[cell].Word;
        if (clipboard.HFlip) block.FlipAcross();
        if (clipboard.VFlip) block.FlipDown();
        TileTableEntry tiles = tables.TilesOf(block);
        for (int quarter = 0; quarter < 4; ++quarter) {
            if (force_to_background) tiles[quarter].SetPriority(false);
            const int word = top_left + quarter / 2 * kBackgroundColumns + quarter % 2;
            if (word < std::ssize(words)) words[word] = tiles[quarter];
        }
    }
}

}  // namespace telvo
