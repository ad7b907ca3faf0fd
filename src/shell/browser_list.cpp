#include "shell/browser_list.h"

namespace telvo {

BrowserList::BrowserList(const QString& name, int width, QWidget* parent) : QComboBox(parent) {
    setObjectName(name);
    setFixedSize(width, 21);
    // The style would lay the items over the list, and at the screen's edge another one under the mouse.
    setStyleSheet("QComboBox { combobox-popup: 0; }");
    setMaxVisibleItems(24);
}

}  // namespace telvo
