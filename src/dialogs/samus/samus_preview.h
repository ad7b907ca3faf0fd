#pragma once

#include <span>

#include <QRgb>

#include "widgets/canvas.h"

namespace telvo {

/// A figure of Samus that wears a row of a palette.
class SamusPreview : public Canvas {
    Q_OBJECT

public:
    SamusPreview();

    /// Takes 16 colours. The first is the background.
    void SetColors(std::span<const QRgb> row);

signals:
    /// With the colour that was pointed at.
    void Pressed(QRgb color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace telvo
