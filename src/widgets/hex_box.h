#pragma once

#include <QLineEdit>

namespace telvo {

/// Gives a box the font and the width for that many digits.
void StyleForDigits(QLineEdit* box, int digits);

/// A box for a hexadecimal number. Whatever is typed or pasted into it passes `HexKeyFilter`.
class HexBox : public QLineEdit {
public:
    HexBox(const QString& name, int digits, int value = 0);

    /// 0 when the box is empty.
    int Value() const;
    /// Shows the value with all the box's digits.
    void SetValue(int value);
    /// Whether every digit is there.
    bool IsComplete() const { return text().size() == digits_; }

private:
    int digits_;
};

}  // namespace telvo
