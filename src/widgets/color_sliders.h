#pragma once

#include <array>

#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include "graphics/color.h"

namespace telvo {

/// The names of the sliders and of their labels, each an array of three.
struct SliderNames {
    QString Sliders = "RGBScroll1";
    QString Labels = "Label1";
    bool BlueFirst = false;  ///< Whether element 0 is the blue one. Red is on top either way.
};

/// The small field that stands before a slider: red, green or blue for `part` 0, 1 or 2.
QLabel* MakeColorPartLabel(const QString& name, int part);

/// Three sliders for the red, green and blue of a colour, each with its value on a field of its colour.
class ColorSliders : public QWidget {
    Q_OBJECT

public:
    explicit ColorSliders(const SliderNames& names);

    SnesColor Color() const;
    void SetColor(SnesColor color);

signals:
    /// The user moved a slider.
    void Edited(telvo::SnesColor color);

private:
    void ShowValues();

    std::array<QScrollBar*, 3> sliders_{};
    std::array<QLabel*, 3> labels_{};
};

}  // namespace telvo
