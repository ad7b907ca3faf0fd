/*
 * Gives editor windows their layout rules and routes the commands of buttons and menu items
 * through Run, which keeps errors inside the slot.
 */
#include "widgets/dialog.h"

#include <QLayout>

#include "widgets/controls.h"

namespace telvo {

Dialog::Dialog(Document& document, const QString& name, const QString& title, QWidget* parent)
    : QDialog(parent), document_(document) {
    setObjectName(name);
    setWindowTitle(title);
}

void Dialog::reject() {
    // Escape and the close box both end up here, so without a close box neither closes the window.
    // Calls of accept or done still do.
    if (has_close_box_) QDialog::reject();
}

void Dialog::SetContents(QLayout* contents) {
    contents->setContentsMargins(8, 8, 8, 8);
    contents->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(contents);
}

void Dialog::RemoveCloseBox() {
    has_close_box_ = false;
    // Changing the flags hides a window that is already visible, so this belongs before it is
    // shown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

QPushButton* Dialog::CommandButton(const QString& name, const QString& caption,
                                   std::function<void()> command) {
    QPushButton* button = MakeButton(name, caption);
    On(button, &QPushButton::clicked, std::move(command));
    return button;
}

void Dialog::AddCommand(QMenu* menu, const QString& name, const QString& caption,
                        std::function<void()> command) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    On(item, &QAction::triggered, std::move(command));
}

}  // namespace telvo
