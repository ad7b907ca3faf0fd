#include "widgets/swatch_grid.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "widgets/canvas.h"

namespace telvo {

SwatchGrid::SwatchGrid(const QString& name, QSize cells, QSize swatch_size)
    : columns_(cells.width()),
      swatch_size_(swatch_size),
      colors_(cells.width() * cells.height(), qRgb(0, 0, 0)),
      enabled_(colors_.size(), true),
      shown_count_(Count()) {
    setObjectName(name);
    setFixedSize(cells.width() * swatch_size.width(), cells.height() * swatch_size.height());
}

void SwatchGrid::SetColor(int index, QRgb color) {
    colors_[index] = color;
    update(SwatchRect(index));
}

void SwatchGrid::SetShownCount(int count) {
    shown_count_ = std::min(count, Count());
    update();
}

void SwatchGrid::SetFramed(int index) {
    framed_ = index;
    update();
}

void SwatchGrid::SetSwatchEnabled(int index, bool enabled) {
    enabled_[index] = enabled;
    update(SwatchRect(index));
}

QRect SwatchGrid::SwatchRect(int index) const {
    return {QPoint(index % columns_ * swatch_size_.width(), index / columns_ * swatch_size_.height()),
            swatch_size_};
}

std::optional<int> SwatchGrid::SwatchAt(QPoint position) const {
    if (!rect().contains(position)) return {};
    const int index = position.y() / swatch_size_.height() * columns_ + position.x() / swatch_size_.width();
    return index < shown_count_ ? std::optional(index) : std::nullopt;
}

void SwatchGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < shown_count_; ++i) {
        if (enabled_[i]) {
            painter.fillRect(SwatchRect(i), QColor(colors_[i]));
        } else {
            painter.fillRect(SwatchRect(i), palette().window());
            painter.fillRect(SwatchRect(i), QBrush(palette().color(QPalette::Mid), Qt::BDiagPattern));
        }
        if (i == framed_) DrawCursorFrame(painter, SwatchRect(i));
    }
}

void SwatchGrid::mousePressEvent(QMouseEvent* event) {
    const std::optional<int> index = SwatchAt(event->pos());
    if (index && enabled_[*index]) emit Pressed(*index);
}

}  // namespace telvo
