#pragma once

#include <optional>

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QObject>

#include "document/document.h"
#include "editing/editor_requests.h"
#include "editing/room_view.h"
#include "editing/view_scroller.h"

namespace telvo {

/// What the mouse does to enemies and PLMs: it drags them, and opens their pop-ups. A PLM's picture moves
/// along with the drag; for an enemy only the cursor frame does.
class ObjectTool : public QObject {
public:
    /// The enemy pop-up becomes a child of `window`.
    ObjectTool(Document& document, EditorRequests& requests, RoomView& view, ViewScroller& scroller,
               QWidget* window);

    /// A press or a double click on a picture.
    void Press(RoomObject object, const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    /// Gives the object that was held, if one was and the button that took it is the one let go.
    std::optional<RoomObject> Release(const QMouseEvent& event);

private:
    struct Grab {
        RoomObject Object;
        QRect Picture;
        QPoint Position;
        Qt::MouseButton Button;
        bool Moved = false;
    };

    QRect DropRect(const Grab& grab, QPoint position) const;
    void ShowEnemyMenu(int enemy, QPoint position);

    Document& document_;
    EditorRequests& requests_;
    RoomView& view_;
    ViewScroller& scroller_;
    QMenu* enemy_menu_;
    QAction* split_ship_;
    int menu_enemy_ = 0;
    std::optional<Grab> grab_;
};

}  // namespace telvo
