/*
 * Turns the tab-separated tables in the source tree into lists of records, in the order of their
 * rows. `ReadRows` splits the text, `ReadTable` also converts cells to numbers, and the public
 * functions assign columns to fields by position. The files are read again on each call.
 */
#include "game_facts.h"

#include <QString>
#include <QStringList>

#include "base/files.h"

namespace telvo::sample {
namespace {

/// The rows below a table's heading.
std::vector<QStringList> ReadRows(const QString& path) {
    const QString text = QString::fromLatin1(AsText(ReadFile(TELVO_SOURCE_DIR "/" + path)));
    std::vector<QStringList> rows;
    // Blank lines are dropped before the heading is, so a newline at the end adds no row. Empty
    // cells stay, which keeps the columns in place.
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts).mid(1)) rows.push_back(line.split('\t'));
    return rows;
}

/// A table of hexadecimal numbers.
std::vector<std::vector<int>> ReadTable(const QString& name) {
    std::vector<std::vector<int>> rows;
    for (const QStringList& cells : ReadRows("sample/data/" + name)) {
        auto& row = rows.emplace_back();
        for (const QString& cell : cells) row.push_back(cell.toInt(nullptr, 16));
    }
    return rows;
}

}  // namespace

std::vector<RoomFacts> RoomTable() {
    std::vector<RoomFacts> rooms;
    for (const auto& row : ReadTable("rooms.tsv")) {
        // The columns must stand in the order of the fields of `RoomFacts`. Sizes and counts are
        // hexadecimal too: 10 means 16.
        rooms.push_back({row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8], row[9]});
    }
    return rooms;
}

std::vector<Slot> LevelDataTable() {
    std::vector<Slot> blocks;
    for (const auto& row : ReadTable("level_data.tsv")) blocks.push_back({row[0], row[1]});
    return blocks;
}

std::vector<GraphicSetFacts> GraphicSetTable() {
    std::vector<GraphicSetFacts> sets;
    for (const auto& row : ReadTable("graphic_sets.tsv")) {
        // Column 0 is not used; a set's number is its position in the list. Then come three pairs
        // of offset and length.
        sets.push_back({{row[1], row[2]}, {row[3], row[4]}, {row[5], row[6]}});
    }
    return sets;
}

std::vector<SpeciesFacts> SpeciesTable() {
    std::vector<SpeciesFacts> species;
    for (const QStringList& row : ReadRows("assets/species.tsv")) {
        // Here only the first column is hexadecimal. The name is taken from the last column,
        // wherever that is.
        species.push_back({row[0].toUShort(nullptr, 16), row[1].toInt(), row[2].toInt(), row.last()});
    }
    return species;
}

std::vector<int> PlmTypeTable() {
    std::vector<int> types;
    for (const QStringList& row : ReadRows("assets/plms.tsv")) types.push_back(row[0].toInt(nullptr, 16));
    return types;
}

}  // namespace telvo::sample
