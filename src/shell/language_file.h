#pragma once

#include <QObject>
#include <QStringList>

#include "base/bytes.h"

namespace telvo {

/// The items of a language file. Commas and line ends separate them; one in double quotes may hold
/// commas and start with blanks.
QStringList ParseLanguageFile(ByteSpan file);

/// Gives the menus in `window` their captions, from the second item on; the first is the title. Those
/// that a short file has no item for stay as they are.
void SetMenuCaptions(const QObject& window, const QStringList& items);

}  // namespace telvo
