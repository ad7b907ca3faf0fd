#pragma once

#include <QString>
#include <QStringList>

#include "game/text/escape_text.h"

namespace telvo {

enum class TextKind { Green, Escape, AreaName, Engine, ItemPickup };

/// One item of the text editor's list.
struct TextLocation {
    const char* Item;
    TextKind Kind;
    const char* Help;
    int MaxLength = 0;  ///< 0 for no limit.
    EscapeText Escape;  ///< Which of the two, for that kind.
};

/// The items that the list offers.
QStringList TextLocationItems(bool has_text_engine);

/// The location that an item stands for.
const TextLocation& FindTextLocation(const QString& item);

}  // namespace telvo
