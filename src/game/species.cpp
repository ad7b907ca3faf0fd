/*
 * Reads and writes a species' record together with the name it points to, which lies in another
 * bank. A name takes ten bytes there, and the blanks added on writing are stripped on reading.
 */
#include "game/species.h"

#include "base/error.h"
#include "base/text.h"

namespace telvo {
namespace {

/// Each character in one byte, padded with blanks. Throws `Error` for a character that no byte stands for.
Bytes EncodeEnemyName(const QString& name) {
    Bytes bytes;
    for (const char32_t character : name.toUcs4()) {
        const auto byte = AnsiByte(character);
        if (!byte) {
            throw Error("A species name has no byte for \"" + QString::fromUcs4(&character, 1) +
                        "\".\nNothing was saved.");
        }
        bytes.push_back(*byte);
    }
    // This also cuts a longer name, so the write cannot run into the data behind it.
    bytes.resize(kEnemyNameLength, ' ');
    return bytes;
}

}  // namespace

QString ReadEnemyName(const RomImage& image, const EnemyDna& dna) {
    QString name = DecodeAnsi(image.Span(SpeciesTableOffset(dna.NamePointer), kEnemyNameLength));
    while (name.endsWith(' ')) name.chop(1);
    return name;
}

void WriteSpecies(RomImage& image, std::uint16_t species, const EnemyDna& dna, const QString& name) {
    image.Write(SpeciesOffset(species), dna);
    // Without a place for the name, only the record is written.
    if (!PointsIntoRom(dna.NamePointer)) return;
    image.WriteBytes(SpeciesTableOffset(dna.NamePointer), EncodeEnemyName(name));
}

}  // namespace telvo
