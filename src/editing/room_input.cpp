/*
 * Filters the room view's events and hands the mouse to one tool at a time: blocks, objects or the
 * scroller. The press decides who holds it, moves and releases go to that holder, and it is free
 * again once the buttons are up or a room is loaded. Keys go to the hot keys, and Ctrl held alone
 * shows the liquid. While nobody holds the mouse, the clipboard's frame follows the view.
 */
#include "editing/room_input.h"

namespace telvo {
namespace {

/// Platforms differ on whether the event of a modifier key counts that key itself.
bool LeavesCtrlAloneHeld(const QKeyEvent& event) {
    Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    // Sets the flag by what the event does to the key: pressing Ctrl counts as held and releasing
    // it does not, whatever the platform reports.
    if (event.key() == Qt::Key_Control) held.setFlag(Qt::ControlModifier, event.type() == QEvent::KeyPress);
    return held == Qt::ControlModifier;
}

}  // namespace

RoomInput::RoomInput(Document& document, EditorRequests& requests, RoomPanel& panel, TypePanel& types,
                     QWidget* window)
    : document_(document),
      view_(panel.View()),
      buddy_(new BuddySprite(view_)),
      scroller_(panel),
      blocks_(document, view_, types),
      objects_(document, requests, view_, scroller_, window),
      keys_(document, requests, panel, types, *buddy_) {
    view_.installEventFilter(this);
    connect(&document, &Document::ClipboardChanged, this, &RoomInput::FollowView);
    connect(&document, &Document::ViewChanged, this, &RoomInput::FollowView);
    // A button that is still down must not paint into the next room.
    connect(&document, &Document::RoomLoaded, this, &RoomInput::LetGo);
}

bool RoomInput::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            Press(*static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            Move(*static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            Release(*static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::KeyPress:
            view_.ShowLiquid(LeavesCtrlAloneHeld(*static_cast<QKeyEvent*>(event)));
            // A key that is not handled goes on to the view, whereas mouse events end here.
            return PressKey(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            view_.ShowLiquid(LeavesCtrlAloneHeld(*static_cast<QKeyEvent*>(event)));
            return false;
        case QEvent::FocusOut:
            // The release of Ctrl may go to another widget once the focus is lost.
            view_.ShowLiquid(false);
            return false;
        case QEvent::Move:
        case QEvent::Resize:
            FollowView();
            return false;
        default:
            return false;
    }
}

void RoomInput::Press(const QMouseEvent& event) {
    Notice(event);
    // A pop-up or a message may have taken the last release.
    if (event.buttons() == event.button()) LetGo();
    // Further buttons do not disturb a drag of an object or the scrolling. While blocks are held
    // they go on below, so that a second button reaches the block tool or the middle one starts
    // scrolling.
    if (holder_ == Holder::Objects || holder_ == Holder::Scroller) return;

    const auto object = view_.Objects().At(event.pos());
    if (object && holder_ == Holder::None && !view_.ShowsLiquid()) {
        // The holder stays Objects even if the press opens a pop-up and grabs nothing; the next
        // release or lone press ends that.
        holder_ = Holder::Objects;
        objects_.Press(*object, event);
    } else if (event.button() == Qt::MiddleButton) {
        holder_ = Holder::Scroller;
        scroller_.StartWheelScrolling();
    } else if (event.button() == Qt::LeftButton || event.button() == Qt::RightButton) {
        holder_ = Holder::Blocks;
        blocks_.Press(event);
    }
}

void RoomInput::Move(const QMouseEvent& event) {
    Notice(event);
    // A move without buttons means that a release was missed.
    if (!event.buttons()) LetGo();
    if (holder_ == Holder::Scroller) return scroller_.Steer(event.pos());
    if (holder_ == Holder::Objects) return objects_.Move(event);
    // With a button down but no holder, as after a room was loaded in the middle of a stroke, the
    // move is ignored.
    if (holder_ == Holder::Blocks || !event.buttons()) blocks_.Move(event);
}

void RoomInput::Release(const QMouseEvent& event) {
    Notice(event);
    if (holder_ == Holder::Blocks) blocks_.Release(event);
    if (holder_ == Holder::Objects) {
        const auto object = objects_.Release(event);
        if (object && object->Kind == ObjectKind::Enemy) buddy_->Buddy().Chase(object->Index);
    }
    // Blocks and objects are held until the last button is up, but any release ends the scrolling.
    if (holder_ != Holder::Scroller && event.buttons()) return;
    // Must come before FollowView, which does nothing while there is a holder.
    LetGo();
    view_.PointAt(event.pos());
    FollowView();
}

bool RoomInput::PressKey(const QKeyEvent& event) {
    // If RunCommand returns without an answer from HandleHotKey, the key counts as handled and
    // goes no further.
    bool handled = true;
    RunCommand(document_.User(), [&] { handled = keys_.HandleHotKey(event); });
    return handled;
}

void RoomInput::Notice(const QMouseEvent& event) {
    buddy_->Buddy().SeeMouse(event.pos());
    view_.ShowLiquid(event.modifiers() == Qt::ControlModifier);
}

void RoomInput::LetGo() {
    if (holder_ == Holder::Scroller) scroller_.StopWheelScrolling();
    holder_ = Holder::None;
}

void RoomInput::FollowView() {
    if (holder_ == Holder::None) blocks_.FrameClipboard();
}

}  // namespace telvo
