/*
 * Draws the title strip's picture buttons by hand from the state that Qt keeps for them, and
 * clears that state when a menu has left it stale.
 */
#include "shell/browser_button.h"

#include <QPainter>
#include <qdrawutil.h>

namespace telvo {

BrowserButton::BrowserButton(const QString& name, const QString& tool_tip, QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(name);
    setToolTip(tool_tip);
    setFixedSize(32, 32);
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint the button when the mouse enters or leaves, which the outline in paintEvent
    // depends on.
    setAttribute(Qt::WA_Hover);
}

void BrowserButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    icon().paint(&painter, rect().translated(isDown() ? QPoint(1, 1) : QPoint()));
    if (isDown()) qDrawShadePanel(&painter, rect(), palette(), true, 2);
    if (isEnabled() && underMouse()) qDrawPlainRect(&painter, rect(), Qt::black);
}

void EndHoverWithMenu(QWidget& control, const QMenu& menu) {
    QObject::connect(&menu, &QMenu::aboutToHide, &control, [&control] {
        // underMouse() reads this attribute, so the repaint below drops the outline.
        control.setAttribute(Qt::WA_UnderMouse, false);
        control.update();
    });
}

}  // namespace telvo
