#include "game/species.h"

namespace telvo {

QString ReadEnemyName(const RomImage& image, const EnemyDna& dna) {
    QString name =
        QString::fromLatin1(AsText(image.Span(SpeciesTableOffset(dna.NamePointer), kEnemyNameLength)));
    while (name.endsWith(' ')) name.chop(1);
    return name;
}

void WriteSpecies(RomImage& image, std::uint16_t species, const EnemyDna& dna, const QString& name) {
    image.Write(SpeciesOffset(species), dna);
    if (!PointsIntoRom(dna.NamePointer)) return;
    image.WriteBytes(SpeciesTableOffset(dna.NamePointer),
                     ToBytes(name.toLatin1().leftJustified(kEnemyNameLength, ' ', true)));
}

}  // namespace telvo
