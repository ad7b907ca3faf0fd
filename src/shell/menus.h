#pragma once

#include <functional>

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QString>
#include <QWidget>

#include "document/document.h"
#include "shell/menu_tree.h"

namespace telvo {

/// The `MenuTree` as pop-up menus of a window, with every menu and item to be had by its name.
class Menus {
public:
    Menus(Document& document, QWidget& window);

    /// A menu's item is the one that opens it.
    QAction& Item(const QString& name) const;
    QMenu& Menu(const QString& name) const { return *Item(name).menu(); }

    /// Makes an item run a command, and show the `Error` that stops it. Several run in the order bound.
    void Bind(const QString& name, std::function<void()> command) const;
    /// The same for an item with a check mark, which follows the preferences.
    void BindChecked(const QString& name, std::function<bool()> is_checked,
                     std::function<void()> command) const;

    /// Makes an item one of a group that chooses the value of a setting.
    template <typename Value>
    void BindChoice(const QString& name, Value Settings::*setting, Value value) const {
        Document* document = &document_;
        BindChecked(
            name, [=] { return document->Preferences().*setting == value; },
            [=] { document->EditPreferences([&](Settings& settings) { settings.*setting = value; }); });
    }

private:
    QAction* Build(const MenuEntry& entry, QWidget& parent);

    Document& document_;
    QHash<QString, QAction*> items_;
};

}  // namespace telvo
