/*
 * Edits a table of drop chances with one scroll bar for each entry. The constructor reads the
 * table from the ROM, the bars hold the changes, and `Save` writes the whole table back to the
 * same offset, while Cancel leaves the ROM untouched.
 */
#include "dialogs/enemies/enemy_miscellaneous_edit1.h"

#include <algorithm>

#include "base/hex.h"
#include "game/species.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

// Matched to the table by position, so it needs a name for every entry.
constexpr const char* kItems[] = {"Energy",   "Big Energy",    "Missile",
                                  "Nothing?", "Super Missile", "Power Bomb"};

}  // namespace

EnemyMiscellaneousEdit1::EnemyMiscellaneousEdit1(Document& document, PcOffset table_offset, QWidget* parent)
    : Dialog(document, "EnemyMiscellaneousEdit1", "Item Drop Edit", parent), table_offset_(table_offset) {
    const auto table = Rom().Read().Read<ItemDropTable>(table_offset);

    std::vector<LayoutItems> rows;
    for (int i = 0; i < std::ssize(table); ++i) {
        QLabel* label = MakeLabel(ElementName("ItemDropLabel1", i));
        label->setFont(FixedFont());
        const auto show_chance = [label, i](int chance) {
            label->setText("[" + PadHex(chance, 2) + "]" + kItems[i]);
        };
        // Sets the first text directly, since the bar is connected only after it has its value.
        show_chance(table[i]);

        QScrollBar* chance = MakeScrollBar(ElementName("ItemDropScroll1", i), Qt::Horizontal, 0xFF, 10);
        chance->setMinimumWidth(240);
        chance->setValue(table[i]);
        connect(chance, &QScrollBar::valueChanged, this, show_chance);
        // Bars are kept in table order, which `Save` relies on to put each value back in its
        // place.
        chances_.push_back(chance);
        rows.push_back({label, chance});
    }
    SetContents(
        Column({Group("Item Drop", Grid(rows)),
                Row({Stretch(), CommandButton("ItemDropCommand1_0", "Save Changes", [this] { Save(); }),
                     CommandButton("ItemDropCommand1_1", "Cancel", [this] { reject(); })})}));
}

void EnemyMiscellaneousEdit1::Save() {
    ItemDropTable table;
    std::ranges::transform(chances_, table.begin(), &QScrollBar::value);
    Rom().Edit([&](RomImage& image) { image.Write(table_offset_, table); });
    accept();
}

}  // namespace telvo
