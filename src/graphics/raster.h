#pragma once

#include <cstddef>

#include <QImage>
#include <QPoint>
#include <QRect>

namespace telvo {

inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kGreen = qRgb(0, 255, 0);

/// Direct access to a 32-bit image that shows one rectangle of a larger picture, in the coordinates of
/// that picture.
class Raster {
public:
    /// The image's first pixel is `origin` of the picture. Nothing is drawn outside `bounds`.
    Raster(QImage& image, QPoint origin, QRect bounds);
    /// For an image that is the whole picture.
    explicit Raster(QImage& image) : Raster(image, {}, image.rect()) {}

    /// The pixels that may be drawn.
    QRect Clip() const { return clip_; }
    /// A pixel inside `Clip`; the rest of its row follows it.
    QRgb* At(int x, int y) const { return pixels_ + (y - origin_.y()) * stride_ + (x - origin_.x()); }

    void Fill(QRect rect, QRgb color) const;
    /// The outermost pixels of `rect`.
    void Outline(QRect rect, QRgb color) const;

private:
    QRgb* pixels_;
    std::ptrdiff_t stride_;
    QPoint origin_;
    QRect clip_;
};

/// The columns and rows of a grid of squares that a rectangle touches. It lies at or past (0, 0).
inline QRect CellsUnder(QRect pixels, int side) {
    return {QPoint(pixels.left() / side, pixels.top() / side),
            QPoint(pixels.right() / side, pixels.bottom() / side)};
}

}  // namespace telvo
