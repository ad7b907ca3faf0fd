/*
 * Draws a menu's title as a label and pops the menu up below it on a mouse press. The label
 * follows its menu's action, so a new title or enabled state shows at once.
 */
#include "shell/menu_label.h"

#include <QPainter>
#include <qdrawutil.h>

#include "shell/browser_button.h"

namespace telvo {
namespace {

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

MenuLabel::MenuLabel(const QString& name, QMenu& menu) : menu_(menu) {
    setObjectName(name);
    setAttribute(Qt::WA_Hover);
    FollowMenu();
    connect(menu.menuAction(), &QAction::changed, this, &MenuLabel::FollowMenu);
    EndHoverWithMenu(*this, menu);
}

void MenuLabel::FollowMenu() {
    setText(menu_.title());
    // Measured in bold although the resting text is not, so that the highlighted title fits
    // without a change of size. A title 30 pixels wide gives a label of 36.
    setFixedSize(QFontMetrics(Bold(font())).size(Qt::TextShowMnemonic, text()).width() + 6, 16);
    update();
}

void MenuLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An open menu keeps its title lit after the mouse has left.
    if (underMouse() || menu_.isVisible()) {
        const QBrush white(Qt::white);
        qDrawPlainRect(&painter, rect(), Qt::black, 1, &white);
        painter.setFont(Bold(font()));
    }
    painter.setPen(menu_.menuAction()->isEnabled() ? Qt::black : Qt::darkGray);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

void MenuLabel::mousePressEvent(QMouseEvent*) {
    if (menu_.menuAction()->isEnabled()) menu_.popup(mapToGlobal(QPoint(0, height())));
    update();
}

}  // namespace telvo
