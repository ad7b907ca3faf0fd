#pragma once

#include <optional>

#include <QMouseEvent>
#include <QPoint>

#include "document/document.h"
#include "editing/room_view.h"
#include "editing/type_panel.h"

namespace telvo {

/// What the mouse does to the room itself. The left button stamps, or with Ctrl sets the liquid's surface;
/// the right one picks a block and copies. In the scroll editor they set scroll values and the surface.
class BlockTool {
public:
    BlockTool(Document& document, RoomView& view, TypePanel& types);

    void Press(const QMouseEvent& event);
    /// With no button, or with one whose press this tool got.
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);

    /// Puts the cursor frame where the clipboard would land.
    void FrameClipboard();

private:
    bool IsIdle() const;
    void ShowWhatIsPointedAt(const QMouseEvent& event);
    void DragLeft(const QMouseEvent& event, QPoint from_cell);
    /// False, after a message, when the level data ends before the block under the mouse.
    bool CheckBlockExists();

    void Stamp();
    void PickBlock();
    int SurfaceAt(int y) const;
    void BeginLiquidSurface(int y);
    void SetLiquidSurface(int y);
    int ScreenIndexAt(QPoint cell) const;
    void CycleScrollValue();

    Document& document_;
    RoomView& view_;
    TypePanel& types_;
    /// Where the right button went down, until it is released.
    std::optional<QPoint> copy_anchor_;
};

}  // namespace telvo
