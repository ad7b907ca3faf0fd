#include "widgets/hex_box.h"

#include <algorithm>

#include <QValidator>

#include "base/hex.h"
#include "widgets/controls.h"

namespace telvo {
namespace {

/// Limits the length too: the box's own limit would cut a pasted "$8F:91F8" before it is filtered.
class HexValidator : public QValidator {
public:
    HexValidator(int digits, QObject* parent) : QValidator(parent), digits_(digits) {}

    State validate(QString& text, int& cursor) const override {
        const QString after = HexKeyFilter(text.mid(cursor)).left(digits_);
        const QString before = HexKeyFilter(text.left(cursor)).left(digits_ - after.size());
        text = before + after;
        cursor = int(before.size());
        return Acceptable;
    }

private:
    int digits_;
};

}  // namespace

void StyleForDigits(QLineEdit* box, int digits) {
    box->setFont(FixedFont());
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(digits, 'D')) + 16);
}

HexBox::HexBox(const QString& name, int digits, int value) : digits_(digits) {
    setObjectName(name);
    setValidator(new HexValidator(digits, this));
    StyleForDigits(this, digits);
    SetValue(value);
}

int HexBox::Value() const {
    return ParseHex(text());
}

void HexBox::SetValue(int value) {
    setText(PadHex(value, digits_));
}

}  // namespace telvo
