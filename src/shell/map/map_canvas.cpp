/*
 * Adds to the tile grid what the map needs: two overlays, for the room and the ship, and some keys
 * and mouse rules of its own. It changes no map data, but reports by signals, which the map editor
 * acts on.
 */
#include "shell/map/map_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "game/area_map.h"
#include "widgets/controls.h"

namespace telvo {

MapCanvas::MapCanvas(const QImage& ship_icon)
    : TileGrid("MapPicture2", {kMapColumns, kMapRows}, kMapCellPixels, QColor(0, 0, 192)),
      outline_(Named<QFrame>("Target_3", this)),
      ship_(new Canvas("ShipIconImage1", ship_icon.size(), Qt::transparent)) {
    TakeKeysOnHover();
    // A frame would hide most of so small a cell. The magnifier shows where the mouse is.
    PinFrame();
    SetFrame({});

    outline_->setFrameShape(QFrame::Box);
    // Both overlays lie on top of the cells and would otherwise catch the mouse there.
    outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextColor(outline_, Qt::yellow);

    ship_->setParent(this);
    ship_->SetPicture(ship_icon);
    ship_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MapCanvas::OutlineRoom(QRect cells) {
    // The extra pixel puts the right and bottom edges on the first pixels of the neighbouring
    // cells, so the box encloses the room's cells evenly.
    outline_->setGeometry({cells.topLeft() * kMapCellPixels, cells.size() * kMapCellPixels + QSize(1, 1)});
}

void MapCanvas::PlaceShip(std::optional<QPoint> position) {
    if (position) ship_->move(*position);
    ship_->setVisible(position.has_value());
}

QImage MapCanvas::AroundCursor() const {
    // One cell is added on each side. At the map's edge the copy keeps its size, and the part
    // outside the picture is filled with zero pixels.
    return Picture().copy(CellRect(CurrentCell()) + (QMargins() + kMapCellPixels));
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (event->modifiers() == Qt::ShiftModifier) return emit Crossed();
    TileGrid::mouseMoveEvent(event);
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->modifiers() == Qt::ShiftModifier && event->button() == Qt::LeftButton) return;
    TileGrid::mousePressEvent(event);
}

void MapCanvas::keyPressEvent(QKeyEvent* event) {
    // With Ctrl or Alt the letter and Enter keys do nothing, yet they still end here and do not
    // reach the grid.
    const bool types = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    switch (event->key()) {
        case Qt::Key_F12:
            return emit SnapshotKeyPressed();
        case Qt::Key_M:
            if (types) emit MoveRoomKeyPressed(CurrentCell());
            return;
        case Qt::Key_E:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (types) emit OpenRoomKeyPressed(CurrentCell());
            return;
        default:
            return TileGrid::keyPressEvent(event);
    }
}

}  // namespace telvo
