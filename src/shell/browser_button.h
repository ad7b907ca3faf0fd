#pragma once

#include <QAbstractButton>
#include <QMenu>

namespace telvo {

/// A picture on the title strip that is outlined under the mouse and sinks in while it is pressed.
class BrowserButton : public QAbstractButton {
public:
    BrowserButton(const QString& name, const QString& tool_tip, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// While a menu has the mouse, the control that opened it is not told that the mouse has left, and would
/// stay lit after the menu has closed.
void EndHoverWithMenu(QWidget& control, const QMenu& menu);

}  // namespace telvo
