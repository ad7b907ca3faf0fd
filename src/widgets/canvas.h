#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace telvo {

/// A picture of a fixed size. Pixel art is stretched to fill it, without smoothing.
class Canvas : public QWidget {
public:
    Canvas(const QString& name, QSize size, QColor background = Qt::black);

    const QImage& Picture() const { return picture_; }
    void SetPicture(QImage picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QColor background_;
};

/// Outlines the pixels of `frame` so that it shows on any picture.
void DrawCursorFrame(QPainter& painter, QRect frame);

}  // namespace telvo
