/*
 * Builds the pages of boxes from the tables of `DnaPages` and moves values between those boxes and
 * an `EnemyDna`. The constructor makes the boxes through `MakeColumn` and `AddField`, which
 * records each box with its field in `boxes_`. `ShowDna` and `Dna` walk that record in opposite
 * directions, and the type of the member selects the `ToBox` or `FromBox` overload.
 */
#include "dialogs/enemies/dna_panel.h"

#include <QStackedWidget>

#include "base/hex.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

enum GridColumn { kCaptionColumn, kBoxColumn, kButtonColumn, kColumnCount };

template <typename Value>
int DigitsOf(Value EnemyDna::*) {
    // Two digits for each stored byte, so a two-byte member gets a box of four.
    return 2 * kStoredSize<Value>;
}

void ToBox(int value, HexBox& box) {
    box.SetValue(value);
}

void ToBox(SnesAddress address, HexBox& box) {
    // The bank goes above the 16 bits of the address: bank A0 and address 8023 show as A08023.
    box.SetValue(address.Bank << 16 | address.Address);
}

// For a `SnesAddress` the plain overload below wins over this template, as both match exactly.
template <typename Integer>
void FromBox(const HexBox& box, Integer& value) {
    value = Integer(box.Value());
}

void FromBox(const HexBox& box, SnesAddress& address) {
    const QString digits = box.text();
    address.Bank = ParseHex(digits.left(2));
    // Expects all six digits: A08023 splits into A0, 80 and 23, and the last two make 8023.
    address.Address = ParseHex(digits.mid(2, 2)) << 8 | ParseHex(digits.right(2));
}

}  // namespace

// `name_` must exist before the pages are built, since `AddField` places it in the row of the name
// pointer.
DnaPanel::DnaPanel(Prompter& user) : user_(user), name_(Named<QLineEdit>("EnemyName1")) {
    name_->setMaxLength(kEnemyNameLength);
    name_->setFont(FixedFont());

    auto* pages = new QStackedWidget;
    for (const DnaPage& page : DnaPages()) {
        QBoxLayout* columns = Row({MakeColumn(page.Columns[0]), MakeColumn(page.Columns[1])});
        columns->setSpacing(12);
        columns->setStretch(0, 1);
        columns->setStretch(1, 1);
        pages->addWidget(Group(page.Title, columns, ElementName("Frame1", pages->count())));
    }
    QScrollBar* page_bar = MakeScrollBar("HScroll1", Qt::Horizontal, pages->count() - 1);
    connect(page_bar, &QScrollBar::valueChanged, pages, &QStackedWidget::setCurrentIndex);
    setLayout(Column({pages, page_bar}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void DnaPanel::ShowDna(const EnemyDna& dna) {
    for (const auto& shown : boxes_) {
        std::visit([&](auto member) { ToBox(dna.*member, *shown.second); }, shown.first.Member);
    }
}

EnemyDna DnaPanel::Dna() const {
    // Starts from a fresh `EnemyDna`, so a member without a box would not keep the value last
    // given to `ShowDna`.
    EnemyDna dna;
    for (const auto& shown : boxes_) {
        std::visit([&](auto member) { FromBox(*shown.second, dna.*member); }, shown.first.Member);
    }
    return dna;
}

QLayout* DnaPanel::MakeColumn(std::span<const DnaField> fields) {
    QGridLayout* grid = Grid({});
    int row = 0;
    for (const DnaField& field : fields) AddField(field, *grid, row++);
    // The empty row below the fields takes the spare height and keeps them together at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(kButtonColumn, 1);
    return grid;
}

void DnaPanel::AddField(const DnaField& field, QGridLayout& grid, int row) {
    const int digits = std::visit([](auto member) { return DigitsOf(member); }, field.Member);
    auto* box = new HexBox(ElementName("EnemyStatsText1", field.Box), digits);
    box->setToolTip(field.ToolTip);
    boxes_.emplace_back(field, box);
    if (field.Box == kNamePointerBox) return grid.addLayout(Row({box, name_}), row, 0, 1, kColumnCount);

    QWidget* caption = nullptr;
    QPushButton* button = nullptr;
    for (const DnaHelp& help : DnaHelpButtons()) {
        if (help.Box != field.Box) continue;
        if (help.Sign) {
            button = MakeHelpButton(help, help.Sign);
            button->setFixedWidth(24);
        } else {
            caption = MakeHelpButton(help, field.Caption);
        }
    }
    if (field.Box == kPaletteBox || field.Box == kItemDropBox || field.Box == kVulnerabilityBox) {
        button = MakeButton(ElementName("EditCommand1", field.Box), "Edit");
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
        // The box is read at the moment of the click, so the signal carries a pointer just typed
        // and not the one first shown.
        connect(button, &QPushButton::clicked, this,
                [this, box, number = DnaBoxNumber(field.Box)] { emit EditPressed(number, box->Value()); });
    }
    grid.addWidget(caption ? caption : MakeLabel({}, field.Caption), row, kCaptionColumn);
    grid.addWidget(box, row, kBoxColumn, Qt::AlignLeft);
    if (button) grid.addWidget(button, row, kButtonColumn, Qt::AlignLeft);
}

QPushButton* DnaPanel::MakeHelpButton(const DnaHelp& help, const QString& caption) {
    QPushButton* button = MakeButton(help.Name, caption);
    // The entry is captured by value, because the reference would not outlive this call's caller.
    connect(button, &QPushButton::clicked, this,
            [this, help] { user_.Tell(help.Text, help.Title, help.Sign ? Icon::None : Icon::Information); });
    return button;
}

}  // namespace telvo
