#pragma once

#include <QPoint>
#include <QWidget>

#include "document/document.h"
#include "support/driver.h"

namespace telvo {

/// Works the room view of a window by the room's columns and rows, at whatever tile size it has.
class RoomMouse {
public:
    RoomMouse(QWidget& window, const Document& document) : window_(window), document_(document) {}

    QWidget& View() const { return Find(window_, "Picture2"); }
    /// The view's pixel in the middle of a block, which is scrolled into sight if it is not.
    QPoint Block(QPoint cell) const;
    /// The view's pixel for one of the game's, likewise.
    QPoint Pixel(QPoint in_game) const;

    void Hover(QPoint cell, Qt::KeyboardModifiers keys = {}) const { MoveMouse(View(), Block(cell), keys); }
    void Click(QPoint cell, Mouse mouse = {}) const { telvo::Click(View(), Block(cell), mouse); }
    void Drag(QPoint from, QPoint to, Mouse mouse = {}) const;
    /// Presses a key with the mouse over a block.
    void PressKey(QPoint cell, Qt::Key key, Qt::KeyboardModifiers keys = {}) const;

private:
    QWidget& window_;
    const Document& document_;
};

}  // namespace telvo
