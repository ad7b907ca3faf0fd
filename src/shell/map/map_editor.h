#pragma once

#include <optional>

#include <QWidget>

#include "document/document.h"
#include "game/area_map.h"

namespace telvo {

class MapCanvas;
class MapPanel;

/// Edits the map of the open room's area, in the place of the room view. Cells change in memory until
/// Save Map, and the room's place until the room is saved; the gunship's is written at once.
class MapEditor : public QWidget {
public:
    /// Starts hidden and without a map.
    MapEditor(Document& document, QWidget* parent);

    /// Drops the edits that are not saved. Throws `Error`, and then keeps the map that it has.
    void LoadMap();

    /// Saves the map as it is shown. Throws `Error`.
    void TakeSnapshot();

private:
    void Press(QPoint cell, Qt::MouseButton button);
    void Track(QPoint cell, Qt::MouseButtons buttons);
    void Paint(QPoint cell);
    /// Paints the cells on the way from the last one painted, which a quick mouse may have jumped.
    void PaintStroke(QPoint cell);
    void Flip(QPoint cell, Qt::Orientation orientation);
    void MoveRoom(QPoint cell);
    void OpenRoomAt(QPoint cell);
    bool RefuseTopRow(QPoint cell);
    void PlaceShip(QPoint drop);

    void DrawAreaMap();
    void PlaceRoomOnAreaMap();

    Document& document_;
    AreaMap map_;
    /// The button that is held moved the room, so a slip of the mouse must not paint.
    bool press_moved_room_ = false;
    /// The cell painted last while the button is held.
    std::optional<QPoint> stroke_;
    MapCanvas* canvas_;
    MapPanel* panel_;
};

}  // namespace telvo
