#pragma once

#include <QComboBox>

namespace telvo {

/// The ways in which an FX1 entry can blend the layers. The user can also type the digits of one that
/// is not listed.
class BlendList : public QComboBox {
public:
    /// Each item begins with its two digits.
    BlendList(const QString& name, const QStringList& items, int value);

    int Value() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// The items for the entry's A and B bytes.
QStringList ABlendItems();
QStringList BBlendItems();

}  // namespace telvo
