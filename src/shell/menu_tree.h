#pragma once

#include <vector>

#include <QString>

namespace telvo {

/// A menu with its items, an item, or (without a name) a separator.
struct MenuEntry {
    QString Name;
    QString Caption;
    std::vector<MenuEntry> Items;
    QString Key;  ///< Shown beside the caption.
    bool Hidden = false;
};

/// The menus of the main window, as they read before a language file is applied.
std::vector<MenuEntry> MenuTree();

}  // namespace telvo
