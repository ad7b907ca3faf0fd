#include "widgets/value_list.h"

#include "base/hex.h"

namespace telvo {

ValueList::ValueList(const QString& name, int digits, const QString& unknown_suffix)
    : digits_(digits), unknown_suffix_(unknown_suffix) {
    setObjectName(name);
}

void ValueList::AddValue(int value, const QString& text) {
    addItem(text, value);
}

void ValueList::AddIndexed(const QStringList& texts) {
    for (const QString& text : texts) AddValue(count(), text);
}

void ValueList::AddNumbered(const QStringList& texts) {
    for (const QString& text : texts) AddValue(ParseHex(text.left(digits_)), text);
}

void ValueList::SetValue(int value) {
    if (findData(value) < 0) AddValue(value, PadHex(value, digits_) + unknown_suffix_);
    setCurrentIndex(findData(value));
}

}  // namespace telvo
