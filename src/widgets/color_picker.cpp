/*
 * Draws a 32 by 32 table of colours for one fixed red and turns mouse positions into colours of
 * that table. A pick is only emitted: the marker moves when the owner answers with SetColor.
 */
#include "widgets/color_picker.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

namespace telvo {
namespace {

constexpr int kSteps = 32;
constexpr int kCellSize = 3;

}  // namespace

ColorPicker::ColorPicker(const QString& name) : Canvas(name, QSize(kSteps, kSteps) * kCellSize) {
    setCursor(Qt::CrossCursor);
    SetColor({});
}

void ColorPicker::SetColor(SnesColor color) {
    color_ = color;
    QImage cells(kSteps, kSteps, QImage::Format_RGB32);
    for (int blue = 0; blue < kSteps; ++blue) {
        for (int green = 0; green < kSteps; ++green) {
            cells.setPixel(green, blue, SnesToSwatch(SnesColor::FromParts(color.Red(), green, blue)));
        }
    }
    // The image has one pixel for each colour, and Canvas stretches it to cells of 3 by 3.
    SetPicture(cells);
}

void ColorPicker::paintEvent(QPaintEvent* event) {
    Canvas::paintEvent(event);
    QPainter painter(this);
    const QRect cell(QPoint(color_.Green(), color_.Blue()) * kCellSize, QSize(kCellSize, kCellSize));
    // The frame is 11 pixels wide, so its rings leave the chosen cell and some neighbours visible.
    DrawCursorFrame(painter, cell.adjusted(-4, -4, 4, 4));
}

void ColorPicker::mousePressEvent(QMouseEvent* event) {
    Pick(event->pos());
}

void ColorPicker::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) Pick(event->pos());
}

void ColorPicker::Pick(QPoint position) {
    // A drag can leave the widget, so the step is clamped: pixel 100 gives 33 and then 31, and
    // pixel -5 gives 0.
    const auto step = [](int pixel) { return std::clamp(pixel / kCellSize, 0, kSteps - 1); };
    emit Picked(SnesColor::FromParts(color_.Red(), step(position.x()), step(position.y())));
}

}  // namespace telvo
