#pragma once

#include <QLabel>
#include <QMenu>

namespace telvo {

/// One word of the menu bar. It carries its menu's title, lights up under the mouse, and drops the menu
/// when any button is pressed on it.
class MenuLabel : public QLabel {
public:
    MenuLabel(const QString& name, QMenu& menu);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FollowMenu();

    QMenu& menu_;
};

}  // namespace telvo
