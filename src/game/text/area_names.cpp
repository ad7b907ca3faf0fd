/*
 * Turns the fixed row of tilemap words that holds an area's name into text and back, with one
 * table serving both directions. Writing lays the name out over a full row, then merges it into
 * the record already in the image.
 */
#include "game/text/area_names.h"

#include <array>

#include "game/text/char_table.h"

namespace telvo {
namespace {

constexpr PcOffset kAreaNames = 0x1166F;  // $82:966F

/// Tilemap words, whose low byte is the tile.
using AreaNameRecord = std::array<std::uint16_t, kAreaNameLength>;
// Leaves the low ten bits clear, so a tile code can be joined to it by OR.
constexpr std::uint16_t kAttribute = 0x3800;

constexpr std::uint8_t kSpace = 0x01;
constexpr CharRun kAreaNameCharTable[] = {
    {kSpace, u" %"},
    {0x04, kDigits},
    {0x30, kCapitals},
    {0x4A, u".?!"},
};

PcOffset RecordOffset(int area) {
    return kAreaNames + area * kStoredSize<AreaNameRecord>;
}

}  // namespace

QChar AreaNamesToText(std::uint8_t tile) {
    return CharacterOf(kAreaNameCharTable, tile).value_or(u' ');
}

std::uint8_t TextToAreaNames(QChar character) {
    return CodeOf(kAreaNameCharTable, character).value_or(kSpace);
}

QString ReadAreaName(const RomImage& image, int area) {
    QString name;
    for (const auto word : image.Read<AreaNameRecord>(RecordOffset(area)))
        name += AreaNamesToText(word & 0xFF);
    return name.trimmed();
}

void WriteAreaName(RomImage& image, int area, const QString& name) {
    const QString capitals = Capitals(name).left(kAreaNameLength);
    QString cells(kAreaNameLength, u' ');
    // Seven letters start at cell (12 - 7) / 2 = 2, which leaves three spaces behind them.
    cells.replace((kAreaNameLength - capitals.size()) / 2, capitals.size(), capitals);

    // The game gives blank cells, and some letters, another attribute, which a cell that shows what it
    // showed before keeps.
    AreaNameRecord record = image.Read<AreaNameRecord>(RecordOffset(area));
    for (int n = 0; n < kAreaNameLength; ++n) {
        const std::uint8_t tile = TextToAreaNames(cells[n]);
        // Compares characters, not tiles: a stored tile 00 reads as a space, so a blank cell keeps
        // it.
        if (AreaNamesToText(tile) != AreaNamesToText(record[n] & 0xFF)) record[n] = kAttribute | tile;
    }
    image.Write(RecordOffset(area), record);
}

}  // namespace telvo
