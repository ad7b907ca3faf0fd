#pragma once

#include <optional>
#include <vector>

#include <QRgb>
#include <QWidget>

namespace telvo {

/// Colours as rows of swatches, one of which may be framed. It only shows them; see `ColorEditor`.
class SwatchGrid : public QWidget {
    Q_OBJECT

public:
    /// `cells` is the number of columns and rows. Every swatch starts black.
    SwatchGrid(const QString& name, QSize cells, QSize swatch_size);

    int Count() const { return int(colors_.size()); }
    QRgb Color(int index) const { return colors_[index]; }
    void SetColor(int index, QRgb color);
    /// Hides the swatches from `count` on. The grid keeps its size.
    void SetShownCount(int count);
    /// An index outside the grid frames none.
    void SetFramed(int index);
    /// A disabled swatch shows no colour and takes no click. Every swatch starts enabled.
    void SetSwatchEnabled(int index, bool enabled);
    bool IsSwatchEnabled(int index) const { return enabled_[index]; }

    QRect SwatchRect(int index) const;
    /// Nothing outside the swatches that are shown.
    std::optional<int> SwatchAt(QPoint position) const;

signals:
    /// With any button.
    void Pressed(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int columns_;
    QSize swatch_size_;
    std::vector<QRgb> colors_;
    std::vector<bool> enabled_;
    int shown_count_;
    int framed_ = -1;
};

}  // namespace telvo
