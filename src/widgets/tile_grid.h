#pragma once

#include "widgets/canvas.h"

namespace telvo {

/// A picture made of square cells, with a frame around the cell under the mouse. It reports the mouse
/// and the arrow keys in cells (column, row); a position outside counts as the nearest cell.
class TileGrid : public Canvas {
    Q_OBJECT

public:
    TileGrid(const QString& name, QSize cells, int cell_size, QColor background = Qt::black);

    QSize CellCount() const { return size() / cell_size_; }
    void SetCellCount(QSize cells);
    QRect CellRect(QPoint cell) const { return {cell * cell_size_, QSize(cell_size_, cell_size_)}; }
    /// Counted row by row.
    int IndexOf(QPoint cell) const { return cell.y() * CellCount().width() + cell.x(); }
    QPoint CellAt(QPoint position) const;
    /// The cell that the mouse was over last.
    QPoint CurrentCell() const { return current_; }

    /// The frame, in cells. It returns to the mouse with the next move unless it is pinned.
    QRect Frame() const { return frame_; }
    void SetFrame(QRect cells);
    void PinFrame() { frame_follows_mouse_ = false; }

    /// Takes the keys whenever the mouse moves over it, so that they act on the cell pointed at.
    void TakeKeysOnHover();
    /// As a move of the mouse to `position` would, for a mouse that another control holds.
    void PointAt(QPoint position);

signals:
    /// Every move, with the buttons that are held.
    void Moved(QPoint cell, Qt::MouseButtons buttons);
    void Pressed(QPoint cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Released(QPoint cell, Qt::MouseButton button);
    /// Follows the `Pressed` of the second press.
    void DoubleClicked(QPoint cell);
    /// Left or Right for `Qt::Horizontal`, Up or Down for `Qt::Vertical`.
    void FlipKeyPressed(QPoint cell, Qt::Orientation orientation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Follow(QPoint position);
    QRect FramePixels() const { return {frame_.topLeft() * cell_size_, frame_.size() * cell_size_}; }

    int cell_size_;
    QPoint current_;
    QRect frame_{0, 0, 1, 1};
    bool frame_follows_mouse_ = true;
    bool takes_keys_ = false;
};

}  // namespace telvo
