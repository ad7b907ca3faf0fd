#pragma once

#include <QString>

#include "base/bytes.h"

namespace telvo {

/// The text of a file that a user may have written: UTF-8, or Latin-1 where it is not valid as that.
QString DecodeText(ByteSpan bytes);

}  // namespace telvo
