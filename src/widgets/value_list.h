#pragma once

#include <QComboBox>

namespace telvo {

/// A drop-down list whose items stand for stored values. A value that it has no item for gets one,
/// made of its digits, and so is written back as it was.
class ValueList : public QComboBox {
public:
    /// `unknown_suffix` follows the digits of such an item.
    explicit ValueList(const QString& name, int digits = 2, const QString& unknown_suffix = {});

    void AddValue(int value, const QString& text);
    /// Items that stand for 0, 1, 2 and so on.
    void AddIndexed(const QStringList& texts);
    /// Items that begin with their value's digits.
    void AddNumbered(const QStringList& texts);

    int Value() const { return currentData().toInt(); }
    void SetValue(int value);

private:
    int digits_;
    QString unknown_suffix_;
};

}  // namespace telvo
