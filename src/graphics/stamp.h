#pragma once

#include <cstdint>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QRgb>

#include "graphics/raster.h"

namespace telvo {

enum class LineStyle { Solid, Dotted };

/// A small line drawing, worked out once and then printed wherever it is needed. Its coordinates are
/// offsets from the place where it is printed, and may be negative. Lines include both ends.
class Stamp {
public:
    void Plot(QPoint point, QRgb color);
    void DrawLine(QPoint from, QPoint to, QRgb color);
    /// The outline of the rectangle with two opposite corners.
    void DrawSquare(QPoint corner, QPoint opposite, QRgb color, LineStyle style = LineStyle::Solid);
    void DrawCircle(QPoint center, int radius, QRgb color);

    void Print(const Raster& raster, QPoint place) const;

private:
    struct Dot {
        std::int16_t X;
        std::int16_t Y;
        QRgb Color;
    };

    std::vector<Dot> dots_;
    QRect bounds_;
};

}  // namespace telvo
