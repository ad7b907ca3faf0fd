#pragma once

#include <QWidget>

#include "document/document.h"

namespace telvo {

/// Keeps a control disabled until there is a room.
inline void EnableWithFirstRoom(const Document& document, QWidget* control) {
    control->setEnabled(document.CurrentRoom().Id != 0);
    QObject::connect(&document, &Document::RoomLoaded, control, [control] { control->setEnabled(true); });
}

}  // namespace telvo
