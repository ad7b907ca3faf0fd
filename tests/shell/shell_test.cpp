/*
 * Works the main window through its real menus. A test names an item, OpenMenuOf opens the menus
 * above it from the outside in, and ClickItem clicks the item itself, throwing if a user could
 * not. StartWindow and StartAgain own the window's life, so references into it do not outlast a
 * restart.
 */
#include "shell/shell_test.h"

#include <algorithm>
#include <stdexcept>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "shell/title_strip.h"
#include "widgets/controls.h"

namespace telvo {
namespace {

void ClickItem(QMenu& menu, QAction& item) {
    // Open pop-ups are closed before the throw, since one left open would keep taking the input.
    if (!menu.isVisible() || !item.isVisible() || !item.isEnabled()) {
        while (QWidget* open = QApplication::activePopupWidget()) open->close();
        throw std::runtime_error("Cannot choose " + item.text().toStdString());
    }
    // Without a move first, whose timer would open and close submenus behind the test's back.
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, menu.actionGeometry(&item).center());
}

// A submenu's own action is looked up through its menu's parent. The result is null when that
// parent is no QMenu, which ends the climb in OpenMenuOf.
QMenu* MenuHolding(const QAction& item) {
    return qobject_cast<QMenu*>(item.menu() ? item.menu()->parent() : item.parent());
}

}  // namespace

void ShellTest::StartWindow() {
    window_ = std::make_unique<Telvo>(Doc());
    window_->Start();
    Show(*window_);
    QApplication::processEvents();
}

// The old window is closed and destroyed before `meanwhile` runs, so `meanwhile` finds the
// settings as closing left them.
void ShellTest::StartAgain(const std::function<void()>& meanwhile) {
    window_->close();
    window_.reset();
    meanwhile();
    Restart();
    StartWindow();
}

QMenu& ShellTest::OpenMenuOf(QAction& item) {
    QMenu& menu = *MenuHolding(item);
    if (MenuHolding(*menu.menuAction())) {
        ClickItem(OpenMenuOf(*menu.menuAction()), *menu.menuAction());
    } else {
        const auto label =
            std::find(std::begin(kMenuBar), std::end(kMenuBar), menu.objectName()) - std::begin(kMenuBar);
        Click(Window(), ElementName("MenuLabel", int(label)));
    }
    return menu;
}

void ShellTest::ClickMenu(const QString& item) {
    ClickItem(OpenMenuOf(Item(item)), Item(item));
    // Without a window manager, nothing hands the keys back to the window.
    if (Window().isVisible() && !QApplication::activeWindow()) Show(Window());
}

void ShellTest::ClickPopUp(const QString& item) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) throw std::runtime_error("No menu is open");
    ClickItem(*menu, Find<QAction>(*menu, item));
}

void ShellTest::WithMenuWindow(const QString& item, const QString& window,
                               const std::function<void(QWidget&)>& use) {
    // The menu is opened before WithWindow starts to watch, so it counts as already there and is
    // not taken for the new window.
    QMenu& menu = OpenMenuOf(Item(item));
    WithWindow(
        window, [&] { ClickItem(menu, Item(item)); }, use);
    if (!QApplication::activeWindow()) Show(Window());
}

}  // namespace telvo
