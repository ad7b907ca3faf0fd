#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

#include "document/document.h"
#include "editing/object_layer.h"
#include "graphics/room_renderer.h"

namespace telvo {

/// `Picture2`: the whole room at the view's tile size, with its enemies and PLMs, the liquid's surface
/// and the cursor frame. It paints only what is exposed, and leaves the mouse and the keys to the tools.
class RoomView : public QWidget {
public:
    RoomView(Document& document, QWidget* parent);

    int TileSize() const { return document_.View().TileSize; }
    ObjectLayer& Objects() { return objects_; }

    /// The column and row of the room that lie nearest to a pixel.
    QPoint CellAt(QPoint position) const;
    QRect PixelsOf(QRect cells) const { return {cells.topLeft() * TileSize(), cells.size() * TileSize()}; }

    /// Tells the view where the mouse is, and gives it the keys.
    void PointAt(QPoint position);
    /// What lies under that spot now, whatever has been scrolled, zoomed or loaded since.
    QPoint CursorCell() const { return CellAt(mapFromParent(pointer_)); }
    int CursorBlock() const;
    void EditCursorBlock(const std::function<void(LevelData& level, int block)>& change);

    /// In pixels.
    QRect CursorFrame() const { return cursor_frame_; }
    void SetCursorFrame(QRect frame);

    bool ShowsLiquid() const { return shows_liquid_; }
    /// A room without a liquid shows none.
    void ShowLiquid(bool shown);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateFrame();
    void PaintLiquid(QPainter& painter) const;

    Document& document_;
    RoomRenderer renderer_;
    QImage buffer_;
    ObjectLayer objects_;
    QPoint pointer_;  ///< In the parent, which does not scroll.
    QRect cursor_frame_;
    bool shows_liquid_ = false;
};

}  // namespace telvo
