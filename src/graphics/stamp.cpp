/*
 * Builds a drawing as a list of coloured dots and copies it onto a raster. The line, square and
 * circle methods all go through Plot, which also widens bounds_, and Print relies on those bounds
 * to choose between testing the whole drawing and testing single dots. Dots are printed in the
 * order plotted, so a later one covers an earlier one.
 */
#include "graphics/stamp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/rounding.h"

namespace telvo {

void Stamp::Plot(QPoint point, QRgb color) {
    dots_.push_back({std::int16_t(point.x()), std::int16_t(point.y()), color});
    bounds_ |= QRect(point, point);
}

void Stamp::DrawLine(QPoint from, QPoint to, QRgb color) {
    // Halves must round the same way whichever end is named first.
    if (std::pair(to.x(), to.y()) < std::pair(from.x(), from.y())) std::swap(from, to);
    const QPoint way = to - from;
    // The swap leaves way.x() at zero or more, so y alone needs its absolute value. From (0,0) to
    // (2,1) there are 2 steps, giving (0,0), (1,1) and (2,1). Equal ends give 0 steps, and nothing
    // is divided.
    const int steps = std::max(way.x(), std::abs(way.y()));
    Plot(from, color);
    for (int step = 1; step <= steps; ++step) Plot(from + way * step / double(steps), color);
}

void Stamp::DrawSquare(QPoint corner, QPoint opposite, QRgb color, LineStyle style) {
    const QRect box = QRect::span(corner, opposite);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const bool whole_row = y == box.top() || y == box.bottom();
        // Rows between top and bottom jump from the left edge to the right one. The minimum of 1
        // keeps a box one pixel wide from looping forever.
        const int step = whole_row ? 1 : std::max(box.width() - 1, 1);
        for (int x = box.left(); x <= box.right(); x += step) {
            if (style == LineStyle::Solid || (x + y) % 4 < 2) Plot({x, y}, color);
        }
    }
}

void Stamp::DrawCircle(QPoint center, int radius, QRgb color) {
    // Walks one eighth of the circle and mirrors it; the max lets radius 0 plot its centre.
    for (int along = 0; 2 * along * along <= radius * (radius + 1) && along < std::max(radius, 1); ++along) {
        const int across = Round(std::sqrt(radius * radius - along * along));
        for (const int a : {along, -along}) {
            for (const int b : {across, -across}) {
                Plot(center + QPoint(a, b), color);
                Plot(center + QPoint(b, a), color);
            }
        }
    }
}

void Stamp::Print(const Raster& raster, QPoint place) const {
    if (dots_.empty()) return;
    const QRect clip = raster.Clip();
    const bool whole = clip.contains(bounds_.translated(place));
    for (const Dot dot : dots_) {
        const QPoint point = place + QPoint(dot.X, dot.Y);
        if (whole || clip.contains(point)) *raster.At(point.x(), point.y()) = dot.Color;
    }
}

}  // namespace telvo
