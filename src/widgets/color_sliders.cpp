/*
 * Joins three scroll bars of 0 to 31 into one colour, with the value of each in hex on its label.
 * The arrays are in the order red, green, blue, whatever order the control names have. Any change
 * of a bar refreshes the labels and then emits Edited, unless SetColor made it.
 */
#include "widgets/color_sliders.h"

#include <QSignalBlocker>

#include "base/hex.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr QRgb kLabelColors[] = {qRgb(200, 40, 40), qRgb(24, 140, 48), qRgb(40, 72, 208)};

}  // namespace

QLabel* MakeColorPartLabel(const QString& name, int part) {
    QLabel* label = MakeLabel(name);
    label->setFont(FixedFont());
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(28, 17);
    SetBackColor(label, kLabelColors[part]);
    SetTextColor(label, Qt::white);
    return label;
}

ColorSliders::ColorSliders(const SliderNames& names) {
    std::vector<LayoutItems> rows;
    for (int part = 0; part < 3; ++part) {
        // With BlueFirst, red takes element 2 and blue element 0, while the rows stay as they are.
        const int element = names.BlueFirst ? 2 - part : part;
        QLabel* label = labels_[part] = MakeColorPartLabel(ElementName(names.Labels, element), part);
        QScrollBar* slider = sliders_[part] =
            MakeScrollBar(ElementName(names.Sliders, element), Qt::Horizontal, 31);
        slider->setMinimumWidth(140);
        connect(slider, &QScrollBar::valueChanged, this, [this] {
            ShowValues();
            emit Edited(Color());
        });
        rows.push_back({label, slider});
    }
    setLayout(Grid(rows));
    layout()->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A new bar already stands at 0 and has sent no change, so the labels need their first text
    // here.
    ShowValues();
}

SnesColor ColorSliders::Color() const {
    return SnesColor::FromParts(sliders_[0]->value(), sliders_[1]->value(), sliders_[2]->value());
}

void ColorSliders::SetColor(SnesColor color) {
    // Blocks the signals of this widget but not those of the bars, so the labels still follow.
    // Otherwise each setValue could emit a mix of old and new parts.
    const QSignalBlocker not_an_edit(this);
    sliders_[0]->setValue(color.Red());
    sliders_[1]->setValue(color.Green());
    sliders_[2]->setValue(color.Blue());
}

void ColorSliders::ShowValues() {
    for (int part = 0; part < 3; ++part) labels_[part]->setText(PadHex(sliders_[part]->value(), 2));
}

}  // namespace telvo
