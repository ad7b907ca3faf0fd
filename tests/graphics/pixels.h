#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

#include "graphics/raster.h"
#include "support/printers.h"

namespace telvo {

inline constexpr QRgb kBlue = 0xFF0000FF;
inline constexpr QRgb kWhite = 0xFFFFFFFF;

/// The smallest rectangle around the pixels of one colour.
inline QRect Extent(const QImage& image, QRgb color) {
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color) extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

/// Rows of text with '#' for the pixels of one colour and '.' for the others.
inline QStringList Sketch(const QImage& image, QRgb color) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString& row = rows.emplace_back();
        for (int x = 0; x < image.width(); ++x) row += image.pixel(x, y) == color ? '#' : '.';
    }
    return rows;
}

}  // namespace telvo
