#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "base/bytes.h"

namespace telvo {

/// The text of a file that a user may have written: UTF-8, or Latin-1 where it is not valid as that.
QString DecodeText(ByteSpan bytes);

/// Text of one byte per character in the ANSI code page, 1252.
QString DecodeAnsi(ByteSpan bytes);
/// The byte of a character in that code page, if it has one.
std::optional<std::uint8_t> AnsiByte(char32_t character);

}  // namespace telvo
