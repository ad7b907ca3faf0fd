#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>

#include "document/document.h"
#include "editing/block_tool.h"
#include "editing/buddy_sprite.h"
#include "editing/editor_requests.h"
#include "editing/hot_keys.h"
#include "editing/object_tool.h"
#include "editing/room_panel.h"
#include "editing/type_panel.h"
#include "editing/view_scroller.h"

namespace telvo {

/// Hands the room view's events to its tools. The tool that gets a press keeps the mouse until every
/// button is up again.
class RoomInput : public QObject {
public:
    RoomInput(Document& document, EditorRequests& requests, RoomPanel& panel, TypePanel& types,
              QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Holder { None, Blocks, Objects, Scroller };

    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    bool PressKey(const QKeyEvent& event);
    void Notice(const QMouseEvent& event);
    void LetGo();
    void FollowView();

    Document& document_;
    RoomView& view_;
    BuddySprite* buddy_;
    ViewScroller scroller_;
    BlockTool blocks_;
    ObjectTool objects_;
    RoomHotKeys keys_;
    Holder holder_ = Holder::None;
};

}  // namespace telvo
