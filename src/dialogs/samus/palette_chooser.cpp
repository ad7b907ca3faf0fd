/*
 * Offers Samus's palettes by suit and condition on one page, and on the other the special
 * palettes, whose offset and highest index appear in two boxes. The page in front decides what
 * Choice returns. Chosen is emitted for a pick in a list, a change of page or a typed digit.
 */
#include "dialogs/samus/palette_chooser.h"

#include <iterator>

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {

PaletteChooser::PaletteChooser(QWidget* preview)
    : suit_(MakeList("Combo1")), condition_(MakeList("Combo2")), special_(MakeList("Combo3")) {
    for (const char* name : kSuitNames) suit_->addItem(name);
    for (const SamusPalette& palette : kSamusPaletteTable) condition_->addItem(palette.Condition);
    for (const SpecialPalette& palette : kSpecialPaletteTable) special_->addItem(palette.Name);
    // This item follows those of the table, so its index equals the table's size, by which
    // ShowSpecialPlace knows that the place is typed.
    special_->addItem("I'm A Genius");
    QPushButton* help = MakeButton("Command2", "What's this?");
    help->hide();

    QGridLayout* lists = Grid({{"Suit:", suit_}, {"Condition:", condition_}});
    lists->setColumnStretch(1, 1);
    AddPage("Samus Palettes", Column({lists, Row({Stretch(), preview, Stretch()})}));
    AddPage("Special GFX Palettes",
            Column({special_, Row({offset_, max_index_, help, Stretch()}), Stretch()}));
    setTabOrder(max_index_, Bar());
    ShowSpecialPlace();

    connect(special_, &QComboBox::currentIndexChanged, this, &PaletteChooser::ShowSpecialPlace);
    for (QComboBox* list : {suit_, condition_, special_}) {
        list->setMaxVisibleItems(list->count());
        connect(list, &QComboBox::activated, this, &PaletteChooser::Chosen);
    }
    for (HexBox* box : {offset_, max_index_}) {
        // Boxes filled by ShowSpecialPlace change their text too. They are disabled then, so
        // IsTyped() is false and only the list's own signal announces the choice.
        connect(box, &HexBox::textChanged, this, [this] {
            if (IsTyped()) emit Chosen();
        });
    }
    connect(Bar(), &QScrollBar::valueChanged, this, &PaletteChooser::Chosen);
    connect(help, &QPushButton::clicked, this, &PaletteChooser::HelpWanted);
}

PaletteSet PaletteChooser::Choice() const {
    if (ShowsSamus()) return kSamusPaletteTable[condition_->currentIndex()].OfSuit(suit_->currentIndex());
    return {offset_->Value(), max_index_->Value()};
}

void PaletteChooser::ShowSpecialPlace() {
    const bool typed = special_->currentIndex() == std::ssize(kSpecialPaletteTable);
    // Must happen before the values are set, or filling the boxes would count as typing.
    offset_->setEnabled(typed);
    max_index_->setEnabled(typed);
    if (typed) return;
    const PaletteSet set = kSpecialPaletteTable[special_->currentIndex()].Set();
    offset_->SetValue(set.Offset);
    max_index_->SetValue(set.MaxIndex);
}

}  // namespace telvo
