/*
 * Turns room cells and game pixels into pixels of the view at its present tile size, scrolls them
 * into sight, and passes them on to the driver's mouse and key functions.
 */
#include "support/room_mouse.h"

#include <QScrollBar>

namespace telvo {

QPoint RoomMouse::Block(QPoint cell) const {
    return Pixel(cell * kBlockPixels + QPoint(kBlockPixels, kBlockPixels) / 2);
}

QPoint RoomMouse::Pixel(QPoint in_game) const {
    const int size = document_.View().TileSize;
    const QPoint pixel(in_game.x() * size / kBlockPixels, in_game.y() * size / kBlockPixels);
    const QWidget& viewport = *View().parentWidget();
    if (!viewport.rect().contains(View().mapToParent(pixel))) {
        // The bars count in tiles, hence the division by the tile size. QScrollBar keeps the value
        // within its range, so a pixel near an edge is not centred.
        Find<QScrollBar>(window_, "MapHScroll1").setValue((pixel.x() - viewport.width() / 2) / size);
        Find<QScrollBar>(window_, "MapVScroll1").setValue((pixel.y() - viewport.height() / 2) / size);
    }
    return pixel;
}

void RoomMouse::Drag(QPoint from, QPoint to, Mouse mouse) const {
    const QPoint start = Block(from);
    // The end is offset from the start and not found through Block, which could scroll the start
    // out of sight again.
    DragMouse(View(), start, View(), start + (to - from) * document_.View().TileSize, mouse);
}

void RoomMouse::PressKey(QPoint cell, Qt::Key key, Qt::KeyboardModifiers keys) const {
    Hover(cell);
    telvo::PressKey(window_, key, keys);
}

}  // namespace telvo
