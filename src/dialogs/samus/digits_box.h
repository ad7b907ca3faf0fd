#pragma once

#include <QLineEdit>

#include "base/hex.h"
#include "widgets/hex_box.h"

namespace telvo {

/// A box that takes any characters, unlike `HexBox`. Its value is that of the digits it starts with.
class DigitsBox : public QLineEdit {
public:
    DigitsBox(const QString& name, int digits) {
        setObjectName(name);
        setMaxLength(digits);
        StyleForDigits(this, digits);
    }

    int Value() const { return ParseHex(text()); }
    void SetValue(int value) { setText(PadHex(value, maxLength())); }
};

}  // namespace telvo
