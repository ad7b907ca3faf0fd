#pragma once

#include "graphics/color.h"
#include "widgets/canvas.h"

namespace telvo {

/// Every colour that has the current one's red, green running across and blue down, with a marker on it.
class ColorPicker : public Canvas {
    Q_OBJECT

public:
    explicit ColorPicker(const QString& name);

    void SetColor(SnesColor color);

signals:
    /// A press with any button, or a move with the left one held.
    void Picked(telvo::SnesColor color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Pick(QPoint position);

    SnesColor color_;
};

}  // namespace telvo
