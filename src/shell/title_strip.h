#pragma once

#include <optional>

#include <QPoint>
#include <QWidget>

#include "document/document.h"
#include "shell/menus.h"

namespace telvo {

/// The menus of the menu bar, from left to right.
inline constexpr const char* kMenuBar[] = {"mnuFile", "mnuEdit", "mnuPreferencesView", "mnuTools", "mnuHelp"};

/// What the frameless main window has for a caption bar: the status line, the menu bar, the ways to
/// other rooms and the task buttons. The window is dragged by it.
class TitleStrip : public QWidget {
public:
    TitleStrip(Document& document, const Menus& menus, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void AddMenuBar(const Menus& menus);
    void AddTaskButtons();

    QWidget* task_buttons_ = nullptr;
    /// While the window is dragged, the point of it that stays under the mouse.
    std::optional<QPoint> grab_point_;
};

}  // namespace telvo
