#pragma once

#include <QPoint>
#include <QTimer>

#include "editing/room_panel.h"
#include "widgets/canvas.h"

namespace telvo {

/// Scrolls the room view one block at a time: towards the mouse while the middle button is held, and
/// after an enemy or a PLM that is dragged over an edge.
class ViewScroller {
public:
    explicit ViewScroller(RoomPanel& panel);

    void StartWheelScrolling();
    /// `position` is the mouse in the room view.
    void Steer(QPoint position);
    void StopWheelScrolling();

    /// `corner` is the top left pixel of what is dragged.
    void DragEdgeScroll(QPoint corner);

private:
    void WheelScrollTick();

    RoomPanel& panel_;
    Canvas* sign_;
    QPoint from_centre_;
    QTimer wheel_timer_;
    QTimer edge_pause_;
};

}  // namespace telvo
