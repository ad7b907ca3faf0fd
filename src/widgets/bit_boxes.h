#pragma once

#include <vector>

#include <QCheckBox>
#include <QStringList>
#include <QWidget>

namespace telvo {

/// Check boxes that show the bits of a value. Bits without a box keep what they were set to.
class BitBoxes : public QWidget {
    Q_OBJECT

public:
    struct Bit {
        int Mask;
        QString Caption;
    };

    /// Box i is named as element i of `name`. `direction` says where the boxes run from box 0.
    BitBoxes(const QString& name, const std::vector<Bit>& bits, Qt::ArrowType direction = Qt::DownArrow);

    /// The eight bits of a byte: box 0 is $80 and box 7 is $01.
    static std::vector<Bit> OfByte(const QStringList& captions = {});

    int Value() const;
    void SetValue(int value);
    /// Boxes beyond the list lose their captions.
    void SetCaptions(const QStringList& captions);
    QCheckBox* Box(int index) const { return boxes_[index]; }

signals:
    /// The user clicked a box.
    void Edited(int value);

private:
    std::vector<int> masks_;
    std::vector<QCheckBox*> boxes_;
    int set_value_ = 0;
};

}  // namespace telvo
