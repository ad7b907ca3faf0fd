#pragma once

#include <QStringList>

namespace telvo {

/// The items "0" to "F" of a drop-down list.
inline QStringList HexDigitItems() {
    return QString("0123456789ABCDEF").split("", Qt::SkipEmptyParts);
}

}  // namespace telvo
