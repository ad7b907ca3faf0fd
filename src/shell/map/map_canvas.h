#pragma once

#include <optional>

#include <QFrame>

#include "widgets/tile_grid.h"

namespace telvo {

/// `MapPicture2`: an area's map, with the outline of the open room and the gunship's icon over it.
/// With Shift held, the mouse can cross it and the left button can be pressed without any effect.
class MapCanvas : public TileGrid {
    Q_OBJECT

public:
    explicit MapCanvas(const QImage& ship_icon);

    void OutlineRoom(QRect cells);

    /// `position` is in pixels. Nothing hides the icon.
    void PlaceShip(std::optional<QPoint> position);

    /// The cell under the mouse with its eight neighbours.
    QImage AroundCursor() const;

signals:
    /// The mouse moved with Shift held, and is not followed.
    void Crossed();
    void MoveRoomKeyPressed(QPoint cell);
    void OpenRoomKeyPressed(QPoint cell);
    void SnapshotKeyPressed();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFrame* outline_;
    Canvas* ship_;
};

}  // namespace telvo
