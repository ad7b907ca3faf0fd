#pragma once

#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "document/document.h"
#include "editing/editor_requests.h"
#include "editing/room_view.h"

namespace telvo {

/// `FakeFrame1`: a window onto the room view, which two scroll bars move by whole blocks.
class RoomPanel : public QWidget {
public:
    static constexpr int kBarThickness = 17;

    RoomPanel(Document& document, EditorRequests& requests, QWidget* parent);

    RoomView& View() const { return *view_; }

    QSize VisibleSize() const { return viewport_->size(); }
    void SetVisibleSize(QSize pixels);

    /// The block in the top left corner, kept within the bars' ranges.
    QPoint FirstCell() const { return {across_->value(), down_->value()}; }
    void ScrollTo(QPoint cell);

    /// Leaves the scroll editor and shows the room's top left corner.
    void SetTileSize(int tile_size);
    /// The same by steps of the tile size, but the view keeps its relative position.
    void Zoom(int steps);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void SetRoomViewSize();
    void MoveView();

    Document& document_;
    QWidget* viewport_;
    RoomView* view_;
    QScrollBar* across_;
    QScrollBar* down_;
    QPushButton* corner_button_;
};

}  // namespace telvo
