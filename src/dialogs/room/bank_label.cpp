/*
 * A clickable label shows a bank in hexadecimal and, on a click, has the prompter show a notice
 * that was put together once in the constructor.
 */
#include "dialogs/room/bank_label.h"

#include <QMouseEvent>

#include "base/hex.h"

namespace telvo {

BankLabel::BankLabel(const QString& name, const QString& places, Icon sign, Prompter& prompter)
    : notice_{.Text = "Bank is changable in a hex editor at: " + places +
                      "\nOnly do this if you know what you're doing.",
              .Sign = sign},
      prompter_(prompter) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void BankLabel::SetBank(std::uint8_t bank) {
    setText("$" + Hex(bank));
}

void BankLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The release must still lie inside the label, so dragging off it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) prompter_.Show(notice_);
}

}  // namespace telvo
