/*
 * Turns the menu tree into Qt menus and actions, and connects commands to them by name. The
 * constructor has to build the whole tree before a name can be looked up, and Bind and BindChecked
 * both go through Item.
 */
#include "shell/menus.h"

#include <utility>

#include "widgets/controls.h"

namespace telvo {

Menus::Menus(Document& document, QWidget& window) : document_(document) {
    for (const MenuEntry& entry : MenuTree()) Build(entry, window);
}

QAction& Menus::Item(const QString& name) const {
    QAction* item = items_.value(name);
    // An unknown name is a programming error and ends the program, so a misspelled one shows as
    // soon as it is bound.
    if (!item) qFatal("There is no menu item %s", qPrintable(name));
    return *item;
}

void Menus::Bind(const QString& name, std::function<void()> command) const {
    QObject::connect(&Item(name), &QAction::triggered, &document_,
                     [&user = document_.User(), command = std::move(command)] { RunCommand(user, command); });
}

void Menus::BindChecked(const QString& name, std::function<bool()> is_checked,
                        std::function<void()> command) const {
    QAction* item = &Item(name);
    const auto mark = [item, is_checked = std::move(is_checked)] { item->setChecked(is_checked()); };
    item->setCheckable(true);
    mark();
    // The command is connected before the mark, so on a click the mark is read after the command
    // has run. Setting the mark does not emit triggered, so it does not run the command again.
    Bind(name, std::move(command));
    QObject::connect(&document_, &Document::PreferencesChanged, item, mark);
    // A click flips the mark by itself, whatever the command made of it.
    QObject::connect(item, &QAction::triggered, item, mark);
}

QAction* Menus::Build(const MenuEntry& entry, QWidget& parent) {
    if (!entry.Items.empty()) {
        auto* menu = Named<QMenu>(entry.Name, entry.Caption, &parent);
        for (const MenuEntry& item : entry.Items) {
            if (item.Name.isEmpty()) {
                menu->addSeparator();
            } else {
                menu->addAction(Build(item, *menu));
            }
        }
        // A menu is filed as the action that opens it, which is how Menu() gets back to it.
        return items_[entry.Name] = menu->menuAction();
    }
    auto* item = Named<QAction>(entry.Name, entry.Caption, &parent);
    item->setVisible(!entry.Hidden);
    // The key of an item in a pop-up menu only shows, until the item is added to a window as well.
    item->setShortcut(QKeySequence(entry.Key));
    item->setShortcutVisibleInContextMenu(true);
    return items_[entry.Name] = item;
}

}  // namespace telvo
