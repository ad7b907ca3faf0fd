#include "game_facts.h"

#include <QString>
#include <QStringList>

#include "base/files.h"

namespace telvo::sample {
namespace {

/// The rows of hexadecimal numbers below a table's heading.
std::vector<std::vector<int>> ReadTable(const QString& name) {
    const QString text = QString::fromLatin1(AsText(ReadFile(TELVO_SAMPLE_DATA "/" + name)));
    std::vector<std::vector<int>> rows;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts).mid(1)) {
        auto& row = rows.emplace_back();
        for (const QString& cell : line.split('\t')) row.push_back(cell.toInt(nullptr, 16));
    }
    return rows;
}

}  // namespace

std::vector<RoomFacts> RoomTable() {
    std::vector<RoomFacts> rooms;
    for (const auto& row : ReadTable("rooms.tsv")) {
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
        sets.push_back({{row[1], row[2]}, {row[3], row[4]}, {row[5], row[6]}});
    }
    return sets;
}

}  // namespace telvo::sample
