#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QString>

#include "base/error.h"

// What all kinds of in-game text share. A line break in a text is "\n".

namespace telvo {

/// Characters whose codes follow each other at a fixed distance.
struct CharRun {
    int FirstCode = 0;
    QStringView Characters;
    int Step = 1;
};

/// Links the characters of one kind of text to the codes that the game stores.
using CharTable = std::span<const CharRun>;

inline constexpr QStringView kCapitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr QStringView kDigits = u"0123456789";

std::optional<QChar> CharacterOf(CharTable table, int code);
std::optional<int> CodeOf(CharTable table, QChar character);

/// Stands in a text for a stored glyph that its table lacks.
inline constexpr QStringView kUnknownGlyph = u"WTF!!!";

/// A stored text as it is shown.
struct DecodedText {
    QString Text;
    std::vector<int> UnknownGlyphs;  ///< The code behind each `kUnknownGlyph`.

    void AppendUnknown(int code);
};

/// A text cannot be stored, since its table lacks one of its characters.
class UnknownCharacter : public Error {
public:
    /// The character is the first of `rest`.
    explicit UnknownCharacter(QStringView rest);

    const QString& Character() const { return character_; }

private:
    QString character_;
};

/// Each character in upper case. A character whose capital is two, as that of "ß" is, stays as it is,
/// so that the table gets to see what was typed and a text keeps its length.
QString Capitals(QStringView text);

/// Throws `Error` for a line position that no longer fits its byte, or the last position given.
void CheckLinePosition(int position, int last = 0xFF);

}  // namespace telvo
