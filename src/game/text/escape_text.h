#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <QString>

#include "base/bytes.h"
#include "game/text/char_table.h"
#include "rom/rom_image.h"

// The warnings that are typed across the screen when an escape begins.

namespace telvo {

/// Where one of the two texts lies.
struct EscapeText {
    PcOffset Offset = 0;
    int Size = 0;             ///< The bytes that it has in the game; other data follows at once.
    std::uint8_t Screen = 0;  ///< The high byte of the tilemap address in each line header.
    bool MayOverrun = false;  ///< Whether the user may give up the data that follows.
};

inline constexpr EscapeText kCeresEscape = {0x134450, 76, 0x51, false};   // $A6:C450
inline constexpr EscapeText kTourianEscape = {0x13449C, 47, 0x49, true};  // $A6:C49C

/// A stored text as it is shown, and the header of each of its lines as it was read. A header tells the
/// game where on the screen its line goes. The first line's is empty when the stored text has none.
struct StoredEscapeText {
    DecodedText Decoded;
    std::vector<Bytes> LineHeaders;
};

/// Capitals, the space and "!".
std::optional<QChar> EscapeToText(std::uint8_t byte);
std::optional<std::uint8_t> TextToEscape(QChar character);

/// The text ends with "<END>", unless its bank ends first.
StoredEscapeText ReadEscapeText(const RomImage& image, const EscapeText& place);

/// The bytes to replace the stored text. Line n keeps the nth of `line_headers`, the headers that the text
/// was read with, and a line beyond them goes two tile rows below the line before it. The bytes may be more
/// than `place.Size` only where that is allowed. Throws `UnknownCharacter` or `Error`.
Bytes EncodeEscapeText(const EscapeText& place, std::span<const Bytes> line_headers, const QString& text);

}  // namespace telvo
