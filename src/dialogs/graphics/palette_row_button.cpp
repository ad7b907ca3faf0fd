#include "dialogs/graphics/palette_row_button.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include "widgets/controls.h"

namespace telvo {

PaletteRowButton::PaletteRowButton(const QString& array, int row) : QPushButton(QString::number(row)) {
    setObjectName(ElementName(array, row));
    setAutoDefault(false);
    setFixedSize(24, kPaletteRowHeight);
    setFont(FixedFont(11));
}

void PaletteRowButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    // The focus also comes back after a menu or a message, which is no choice of the user's.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) emit Touched();
}

void PaletteRowButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    emit Touched();
    emit Grabbed(event->modifiers());
}

}  // namespace telvo
