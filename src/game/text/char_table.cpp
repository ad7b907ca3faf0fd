/*
 * Looks characters and codes up in tables of runs, and holds the checks that the text encoders
 * share. In both directions the first run that matches wins, so the order of runs matters where
 * they overlap.
 */
#include "game/text/char_table.h"

namespace telvo {
namespace {

QString FirstCharacter(QStringView text) {
    // Keeps a surrogate pair whole. `text` must not be empty.
    return text.left(text.front().isHighSurrogate() ? 2 : 1).toString();
}

}  // namespace

std::optional<QChar> CharacterOf(CharTable table, int code) {
    for (const CharRun& run : table) {
        const int distance = code - run.FirstCode;
        // With a run from D685 in steps of 6, D691 is 12 away and gives index 2, "C"; D692 falls
        // between two codes, and the search goes on.
        if (distance >= 0 && distance % run.Step == 0 && distance / run.Step < run.Characters.size()) {
            return run.Characters[distance / run.Step];
        }
    }
    return std::nullopt;
}

std::optional<int> CodeOf(CharTable table, QChar character) {
    for (const CharRun& run : table) {
        const int index = int(run.Characters.indexOf(character));
        if (index >= 0) return run.FirstCode + index * run.Step;
    }
    return std::nullopt;
}

void DecodedText::AppendUnknown(int code) {
    Text += kUnknownGlyph;
    UnknownGlyphs.push_back(code);
}

UnknownCharacter::UnknownCharacter(QStringView rest)
    : Error("The game has no \"" + FirstCharacter(rest) + "\" for this text.\nNothing was saved."),
      character_(FirstCharacter(rest)) {}

QString Capitals(QStringView text) {
    QString capitals;
    capitals.reserve(text.size());
    for (const QChar character : text) capitals += character.toUpper();
    return capitals;
}

void CheckLinePosition(int position, int last) {
    if (position > last) throw Error("This text has too many lines.\nNothing was saved.");
}

}  // namespace telvo
