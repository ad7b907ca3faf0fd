#pragma once

#include <QPushButton>

namespace telvo {

inline constexpr int kPaletteRows = 8;
inline constexpr int kPaletteRowHeight = 16;

/// The numbered button beside one row of a palette.
class PaletteRowButton : public QPushButton {
    Q_OBJECT

public:
    /// It is named as element `row` of `array`.
    PaletteRowButton(const QString& array, int row);

signals:
    /// It was pressed or got the focus.
    void Touched();
    /// Follows the `Touched` of a press of the left button.
    void Grabbed(Qt::KeyboardModifiers modifiers);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace telvo
