/*
 * Builds one check box for each mask and turns the ticks into a number and back. Boxes and masks
 * are parallel lists in the caller's order, and the direction affects only how the layout places
 * them. SetValue also stores the whole number, from which Value takes the bits that no box covers.
 */
#include "widgets/bit_boxes.h"

#include <QBoxLayout>

#include "widgets/controls.h"

namespace telvo {

BitBoxes::BitBoxes(const QString& name, const std::vector<Bit>& bits, Qt::ArrowType direction) {
    setObjectName(name);
    const bool across = direction == Qt::LeftArrow || direction == Qt::RightArrow;
    const bool backwards = direction == Qt::LeftArrow || direction == Qt::UpArrow;
    for (const Bit& bit : bits) {
        auto* box = Named<QCheckBox>(ElementName(name, int(boxes_.size())), bit.Caption);
        // Without a caption it would be lower than the others.
        if (!across) box->setMinimumHeight(QCheckBox("?").sizeHint().height());
        // The clicked signal comes only from the user, so SetValue can tick boxes without an
        // Edited.
        connect(box, &QCheckBox::clicked, this, [this] { emit Edited(Value()); });
        masks_.push_back(bit.Mask);
        boxes_.push_back(box);
    }

    // Added as they are seen, which is also the order that Tab takes.
    auto* layout = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        layout->addWidget(boxes_[backwards ? boxes_.size() - 1 - i : i]);
    layout->addStretch();
}

std::vector<BitBoxes::Bit> BitBoxes::OfByte(const QStringList& captions) {
    std::vector<Bit> bits;
    // Captions beyond the end of the list come out empty, so a short list will do.
    for (int i = 0; i < 8; ++i) bits.push_back({0x80 >> i, captions.value(i)});
    return bits;
}

int BitBoxes::Value() const {
    int value = set_value_;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // With $C5 set and a lone box for $01 that is now clear, the result is $C4.
        value = boxes_[i]->isChecked() ? value | masks_[i] : value & ~masks_[i];
    }
    return value;
}

void BitBoxes::SetValue(int value) {
    set_value_ = value;
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setChecked(value & masks_[i]);
}

void BitBoxes::SetCaptions(const QStringList& captions) {
    for (int i = 0; i < std::ssize(boxes_); ++i) boxes_[i]->setText(captions.value(i));
}

}  // namespace telvo
