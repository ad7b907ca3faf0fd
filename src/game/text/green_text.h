#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include <QString>

#include "game/text/char_table.h"
#include "rom/rom_image.h"

// The green text of the intro: a block of records in bank $8C, and a table of pointers to the block and
// to the five scripts that stand between its pages.

namespace telvo {

inline constexpr int kGreenTextRecordCount = 781;
inline constexpr int kGreenScriptCount = 5;

/// One glyph, a script, or the "<NEW>" that begins a page and fills the unused end of the block.
struct GreenTextRecord {
    std::uint16_t Kind = 0;
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint16_t Glyph = 0;

    static constexpr auto Fields(auto& self) { return std::tie(self.Kind, self.X, self.Y, self.Glyph); }
};

/// A text that is ready to be written.
struct GreenText {
    std::vector<GreenTextRecord> Records;
    /// For "<MOVIE1>" to "<MOVIE4>" and "<WAIT>", the last record that holds it.
    std::array<std::optional<int>, kGreenScriptCount> ScriptRecords;
    /// The end of the text found no room.
    bool Chopped = false;
};

/// The character or tag of a glyph word; empty for 0000.
std::optional<QString> GreenToText(std::uint16_t glyph);
/// The glyph word of a capital, a digit or a sign.
std::optional<std::uint16_t> TextToGreen(QChar character);

/// Each tag stands on a line of its own.
DecodedText ReadGreenText(const RomImage& image);

/// Throws `UnknownCharacter`, or `Error` for a page of too many lines.
GreenText EncodeGreenText(const QString& text);
/// The block stays where it is, and so does the pointer of a script that the text lacks.
void WriteGreenText(RomImage& image, const GreenText& text);

}  // namespace telvo
