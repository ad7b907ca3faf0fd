/*
 * Turns mouse events over the room into edits of the document. Press and move first point the view
 * at the mouse, and the helpers then read the cursor's cell or block from the view. A right press
 * on a block sets an anchor, moves stretch the frame from it, and the release copies the spanned
 * cells to the clipboard. In the scroll editor the same events work on screens and the liquid's
 * surface instead.
 */
#include "editing/block_tool.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "base/hex.h"
#include "base/rounding.h"
#include "editing/block_rules.h"
#include "editing/clipboard_rules.h"

namespace telvo {
namespace {

/// An empty clipboard still has a frame.
QSize Footprint(const BlockClipboard& clipboard) {
    return QSize(clipboard.Columns, clipboard.Rows).expandedTo({1, 1});
}

ScrollValue NextScrollValue(ScrollValue value) {
    // Green, or a value above it, wraps round to Red.
    return value < ScrollValue::Green ? ScrollValue(int(value) + 1) : ScrollValue::Red;
}

}  // namespace

BlockTool::BlockTool(Document& document, RoomView& view, TypePanel& types)
    : document_(document), view_(view), types_(types) {}

bool BlockTool::IsIdle() const {
    return !HasEditedLayer(document_.CurrentRoom(), document_.View());
}

void BlockTool::Press(const QMouseEvent& event) {
    if (IsIdle()) return;
    // Must come first: stamping, picking and the scroll values all use the cursor's cell.
    view_.PointAt(event.pos());
    const bool left = event.button() == Qt::LeftButton;
    if (document_.View().ScrollEditor) {
        document_.ShowStatus(PadHex(ScreenIndexAt(view_.CursorCell()), 2));
        return left ? CycleScrollValue() : BeginLiquidSurface(event.pos().y());
    }
    if (!left) return PickBlock();
    // Only Ctrl by itself counts. With Shift held as well, the press stamps.
    if (event.modifiers() == Qt::ControlModifier) return BeginLiquidSurface(event.pos().y());
    Stamp();
}

void BlockTool::Move(const QMouseEvent& event) {
    // Drops an anchor whose release never arrived, even while the tool is idle. Otherwise the
    // frame would go on stretching with no button down.
    if (!event.buttons()) copy_anchor_.reset();
    if (IsIdle() || event.pos().x() < 0 || event.pos().y() < 0) return;
    // Taken before `PointAt` replaces it, so that `DragLeft` can tell whether the mouse has
    // entered another cell.
    const QPoint from_cell = view_.CursorCell();
    view_.PointAt(event.pos());
    // Only a move with a button down asks for the block, so hovering brings up no message.
    // `ShowWhatIsPointedAt` relies on this when it reads the word under a left drag.
    if (event.buttons() && !CheckBlockExists()) return;

    ShowWhatIsPointedAt(event);
    if (copy_anchor_) return view_.SetCursorFrame(view_.PixelsOf(Span(*copy_anchor_, view_.CursorCell())));
    FrameClipboard();
    if (event.buttons() == Qt::LeftButton) DragLeft(event, from_cell);
}

void BlockTool::Release(const QMouseEvent& event) {
    if (event.button() != Qt::RightButton) return;
    // The anchor is cleared before any return, so no later release can use it.
    const std::optional<QPoint> anchor = std::exchange(copy_anchor_, std::nullopt);
    if (!anchor || IsIdle()) return;
    // A release a whole block or more beyond the room's left or top calls the copy off.
    const bool called_off = std::min(event.pos().x(), event.pos().y()) <= -view_.TileSize();
    // With tiles of 16 pixels, a release at x = -15 still copies and one at -16 does not. The end
    // cell comes from the event, since `Move` ignores negative positions and the cursor may have
    // stayed behind.
    document_.EditClipboard([&](BlockClipboard& clipboard) {
        if (called_off) return ClearMirroring(clipboard);
        CopyRoomToClipboard(clipboard, document_.CurrentRoom(), EditedLayer(document_.View()),
                            Span(*anchor, view_.CellAt(event.pos())));
    });
}

void BlockTool::FrameClipboard() {
    const QSize cells = document_.View().ScrollEditor ? QSize(1, 1) : Footprint(document_.Clipboard());
    view_.SetCursorFrame(view_.PixelsOf({view_.CursorCell(), cells}));
}

void BlockTool::ShowWhatIsPointedAt(const QMouseEvent& event) {
    const int block = view_.CursorBlock();
    if (event.buttons() != Qt::LeftButton) {
        if (event.modifiers() == Qt::ShiftModifier) document_.ShowStatus("Map Tile Number = $" + Hex(block));
    } else if (document_.View().ScrollEditor) {
        document_.ShowStatus(PadHex(ScreenIndexAt(view_.CursorCell()), 2));
    } else if (event.modifiers() == Qt::ControlModifier) {
        document_.ShowStatus("Liquid Surface = $" + Hex(SurfaceAt(event.pos().y())));
    } else {
        // The upper byte of the layer 1 word: 0x8123 shows as 81.
        document_.ShowStatus(PadHex(document_.CurrentRoom().Level.Layer1Tiles[block].bits >> 8, 2));
    }
}

void BlockTool::DragLeft(const QMouseEvent& event, QPoint from_cell) {
    const QPoint cell = view_.CursorCell();
    if (document_.View().ScrollEditor) {
        // Compares screens, not cells, so a drag changes a scroll value once on entering a screen
        // and not at every block within it.
        if (ScreenIndexAt(cell) != ScreenIndexAt(from_cell)) CycleScrollValue();
    } else if (event.modifiers() == Qt::ControlModifier) {
        SetLiquidSurface(event.pos().y());
    } else if (cell != from_cell || event.modifiers() == Qt::ShiftModifier) {
        // One stamp for each cell entered. With Shift alone, moves inside the same cell stamp
        // again.
        Stamp();
    }
}

bool BlockTool::CheckBlockExists() {
    if (document_.CurrentRoom().Level.Contains(view_.CursorBlock())) return true;
    // Without an anchor, the release that follows copies nothing.
    copy_anchor_.reset();
    document_.User().Tell(
        "You've clicked on a location that doesn't exist because the level data isn't decompressing "
        "correctly. This is either because it was pointed to incorrectly, the room header has been "
        "overwritten, or some of the data itself has been overwritten.",
        "This should never happen.", Icon::Information);
    return false;
}

void BlockTool::Stamp() {
    const QPoint corner = view_.CursorCell();
    const QSize room = RoomCells(document_.CurrentRoom()).size();
    // The rectangle is the clipboard's footprint and may reach beyond the room. `StampClipboard`
    // does the cutting.
    document_.EditBlocks({corner, Footprint(document_.Clipboard())}, [&](LevelData& level) {
        StampClipboard(level, room, EditedLayer(document_.View()), document_.Clipboard(), corner);
    });
}

void BlockTool::PickBlock() {
    const QPoint cell = view_.CursorCell();
    // Two equal corners make a frame of one cell, whatever the size of the clipboard.
    view_.SetCursorFrame(view_.PixelsOf({cell, cell}));
    if (!CheckBlockExists()) return;
    copy_anchor_ = cell;

    const LevelData& level = document_.CurrentRoom().Level;
    const int block = view_.CursorBlock();
    document_.ShowStatus(PadHex(level.BTSBytes[block], 2));
    // In layer 2 mode the panel gets Air, whatever type layer 1 has at this block.
    types_.Pick(cell, document_.View().Layer2Mode() ? BlockType::Air : level.Layer1Tiles[block].Type());
}

int BlockTool::SurfaceAt(int y) const {
    // From pixels of the view to pixels of the room: at twice the room's scale, y = 100 gives 50.
    // The division is done in floating point so that `Round` has a fraction to work on.
    return Round(double(y) * kBlockPixels / view_.TileSize());
}

void BlockTool::BeginLiquidSurface(int y) {
    if (!document_.CurrentRoom().CurrentFX1) {
        document_.User().Tell("DisplayFX1 = False, yet we're still able to edit its values?");
    }
    SetLiquidSurface(y);
}

void BlockTool::SetLiquidSurface(int y) {
    // The edit below dereferences `CurrentFX1`, so this test has to stay ahead of it.
    if (!document_.CurrentRoom().HasLiquidSurface()) return;
    document_.EditRoom([&](Room& room) { room.CurrentFX1->SurfaceStart = std::uint16_t(SurfaceAt(y)); });
}

int BlockTool::ScreenIndexAt(QPoint cell) const {
    // Evaluated from left to right: the first division yields the row of screens before it is
    // multiplied. In a room 3 screens wide, the third screen of the second row is 1 * 3 + 2 = 5.
    return cell.y() / kScreenBlocks * document_.CurrentRoom().ScreensWide + cell.x() / kScreenBlocks;
}

void BlockTool::CycleScrollValue() {
    if (!document_.CurrentRoom().HasScrollData()) {
        return document_.ShowStatus(
            "Can't change scrolls in this room . . . Most likely, your Scroll Pointer is either 0000 or "
            "0001.");
    }
    const int screen = ScreenIndexAt(view_.CursorCell());
    // The list of values can be shorter than the room has screens. A screen without a value is
    // left alone.
    if (screen >= std::ssize(document_.CurrentRoom().ScrollValues)) return;
    document_.EditRoom(
        [&](Room& room) { room.ScrollValues[screen] = NextScrollValue(room.ScrollValues[screen]); });
}

}  // namespace telvo
