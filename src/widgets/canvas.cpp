/*
 * Paints a stored image over the whole widget and offers a two-ring frame for marking a place on
 * it.
 */
#include "widgets/canvas.h"

#include <utility>

#include <QPainter>
#include <QRegion>

namespace telvo {

Canvas::Canvas(const QString& name, QSize size, QColor background) : background_(background) {
    setObjectName(name);
    setFixedSize(size);
}

void Canvas::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    // The background, filled first, shows through transparent pixels and while there is no
    // picture.
    painter.drawImage(rect(), picture_);
}

// The outer ring is white and the inner one a translucent black, each one unit wide and both
// within the frame.
void DrawCursorFrame(QPainter& painter, QRect frame) {
    // Filled strips stay sharp on a scaled screen, where a pen would straddle pixels.
    for (const QColor color : {QColor(Qt::white), QColor(0, 0, 0, 140)}) {
        const QRect inside = frame.adjusted(1, 1, -1, -1);
        for (const QRect& strip : QRegion(frame) - QRegion(inside)) painter.fillRect(strip, color);
        frame = inside;
    }
}

}  // namespace telvo
