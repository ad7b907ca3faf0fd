#include "widgets/tile_grid.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace telvo {

TileGrid::TileGrid(const QString& name, QSize cells, int cell_size, QColor background)
    : Canvas(name, cells * cell_size, background), cell_size_(cell_size) {
    setMouseTracking(true);
}

void TileGrid::SetCellCount(QSize cells) {
    setFixedSize(cells * cell_size_);
    current_ = CellAt(current_ * cell_size_);
}

QPoint TileGrid::CellAt(QPoint position) const {
    const auto nearest = [this](int pixel, int length) {
        return std::max(0, std::min(pixel, length - 1)) / cell_size_;
    };
    return {nearest(position.x(), width()), nearest(position.y(), height())};
}

void TileGrid::SetFrame(QRect cells) {
    if (cells == frame_) return;
    update(FramePixels());
    frame_ = cells;
    update(FramePixels());
}

void TileGrid::TakeKeysOnHover() {
    takes_keys_ = true;
    setFocusPolicy(Qt::ClickFocus);
}

void TileGrid::PointAt(QPoint position) {
    if (takes_keys_) setFocus();
    Follow(position);
}

void TileGrid::paintEvent(QPaintEvent* event) {
    Canvas::paintEvent(event);
    QPainter painter(this);
    if (isEnabled()) DrawCursorFrame(painter, FramePixels());
}

void TileGrid::mouseMoveEvent(QMouseEvent* event) {
    PointAt(event->pos());
    emit Moved(current_, event->buttons());
}

void TileGrid::mousePressEvent(QMouseEvent* event) {
    Follow(event->pos());
    emit Pressed(current_, event->button(), event->modifiers());
}

void TileGrid::mouseReleaseEvent(QMouseEvent* event) {
    emit Released(CellAt(event->pos()), event->button());
}

void TileGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    emit DoubleClicked(current_);
}

void TileGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            return emit FlipKeyPressed(current_, Qt::Horizontal);
        case Qt::Key_Up:
        case Qt::Key_Down:
            return emit FlipKeyPressed(current_, Qt::Vertical);
        default:
            return Canvas::keyPressEvent(event);
    }
}

void TileGrid::Follow(QPoint position) {
    current_ = CellAt(position);
    if (frame_follows_mouse_) SetFrame({current_, current_});
}

}  // namespace telvo
