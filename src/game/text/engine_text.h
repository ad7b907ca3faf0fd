#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "base/bytes.h"
#include "rom/rom_image.h"

// The texts of the homemade text engine, a patch that keeps them in a bank of their own. A text is made
// of characters and of control sequences: the byte 80, a code, and the arguments that the code calls for.
// They are shown as "<62>{1234}{5678}", and a byte without a character as "=3A".

namespace telvo {

/// A stored text as it is shown.
struct EngineText {
    QString Text;
    int Size = 0;  ///< Its bytes, as far as they lie in its bank.
};

QString QTEToText(std::uint8_t byte);
std::optional<std::uint8_t> TextToQTE(QChar character);

/// Reads up to the first end code, and at most as much as a bank holds.
EngineText ReadEngineText(const RomImage& image, PcOffset offset);
/// Throws `UnknownCharacter`.
Bytes EncodeEngineText(const QString& text);

bool HasEndCode(ByteSpan bytes);

/// The address of the next start code after `address` in the same bank.
std::optional<std::uint16_t> FindNextEngineText(const RomImage& image, SnesAddress address);

}  // namespace telvo
