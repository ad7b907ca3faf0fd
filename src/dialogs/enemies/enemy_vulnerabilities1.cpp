/*
 * Shows the bytes of one `VulnerabilityTable` as labelled hex boxes and writes them back when the
 * user saves. The constructor reads the table at the given offset and makes one box for each
 * entry. `Save` collects the boxes in that same order and writes the whole table to the same
 * offset, while Cancel closes the dialog without touching the ROM.
 */
#include "dialogs/enemies/enemy_vulnerabilities1.h"

#include <algorithm>

#include "game/species.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr int kRows = 11;
// A name's place in this list is its entry's place in the table, so reordering the names would
// mislabel the bytes. The 22 names fill two columns of `kRows`, which is as many entries as the
// constructor has room for.
constexpr const char* kWeapons[] = {"Normal",
                                    "Wave",
                                    "Ice",
                                    "Wave/Ice",
                                    "Spazer",
                                    "Wave/Spazer",
                                    "Ice/Spazer",
                                    "Wave/Ice/Spazer",
                                    "Plasma",
                                    "Wave/Plasma",
                                    "Ice/Plasma",
                                    "Wave/Ice/Plasma",
                                    "Missiles",
                                    "Super Missiles",
                                    "Bombs/Space-Time",
                                    "Power Bombs",
                                    "Speed Running",
                                    "Speed Jump",
                                    "Screw Attack",
                                    "Charge/Hyper/Special",
                                    "Pseudo-Screw Attack",
                                    "Unused?"};
constexpr char kLegend[] =
    "0# = damage (02 = normal)\n"
    "8# = damage, but don't freeze\n"
    "FF = freeze, but don't kill";

}  // namespace

EnemyVulnerabilities1::EnemyVulnerabilities1(Document& document, PcOffset table_offset, QWidget* parent)
    : Dialog(document, "EnemyVulnerabilities1", "Vulnerabilities", parent), table_offset_(table_offset) {
    const auto table = Rom().Read().Read<VulnerabilityTable>(table_offset);

    std::vector<LayoutItems> columns[2];
    for (int i = 0; i < std::ssize(table); ++i) {
        reactions_.push_back(new HexBox(ElementName("VulnText1", i), 2, table[i]));
        // Integer division picks the column: entries 0 to 10 go to the first one and 11 to 21 to
        // the second.
        columns[i / kRows].push_back({reactions_.back(), MakeLabel(ElementName("Label1", i), kWeapons[i])});
    }
    QBoxLayout* weapons = Row({Grid(columns[0]), Grid(columns[1])});
    weapons->setSpacing(16);

    RemoveCloseBox();
    SetContents(Column({weapons, Group({}, Row({MakeLabel("Label2", kLegend)})),
                        Row({Stretch(), CommandButton("Command1", "Save Changes", [this] { Save(); }),
                             CommandButton("Command2", "Cancel", [this] { done(Rejected); })})}));
}

void EnemyVulnerabilities1::Save() {
    VulnerabilityTable table;
    // This fills the whole table, because the constructor made one box for each entry and kept
    // them in table order.
    std::ranges::transform(reactions_, table.begin(), &HexBox::Value);
    Rom().Edit([&](RomImage& image) { image.Write(table_offset_, table); });
    accept();
}

}  // namespace telvo
