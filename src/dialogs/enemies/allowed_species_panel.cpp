/*
 * Shows the start of an allowed species list as two parallel columns and joins them again by row
 * number. `RefreshAllowedEnemyList` fills the rows and sets the surplus entries aside, `Add` and
 * the double clicks change the rows, and `List` puts rows and surplus back together. The edits
 * live in the widgets alone until a caller takes `List`.
 */
#include "dialogs/enemies/allowed_species_panel.h"

#include <algorithm>
#include <optional>

#include <QRegularExpression>

#include "base/hex.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

// Signed, because `std::min` needs the type that `std::ssize` returns. The limit applies to a
// refresh; `Add` may go beyond it.
constexpr std::ptrdiff_t kMostRows = 10;
constexpr int kListWidth = 72;

QListWidget* MakeRows(const QString& name, const QString& tool_tip) {
    auto* rows = Named<QListWidget>(name);
    rows->setToolTip(tool_tip);
    rows->setFont(FixedFont());
    rows->setFixedWidth(kListWidth);
    // The ignored height lets the layout stretch or shrink the list without regard to its size
    // hint.
    rows->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return rows;
}

/// 0 for a row that is not there.
std::uint16_t ValueAt(const QListWidget& rows, int index) {
    // `Add` appends an id without a palette, so the id column can be the longer one; the missing
    // palette then reads as 0.
    return index < rows.count() ? ParseHex(rows.item(index)->text()) : 0;
}

}  // namespace

AllowedSpeciesPanel::AllowedSpeciesPanel(Prompter& user, const QString& picture_folder)
    : QGroupBox("Enemies allowed in this room:"),
      user_(user),
      ids_(MakeRows("AllowedSpecies", "DoubleClick to remove from the list.")),
      palettes_(MakeRows("AllowedSpeciesCounter", "DoubleClick to change the list.")),
      preview_(new PicturePreview("AllowedEnemyPreview", picture_folder, {128, 150})) {
    QWidget* id_header = MakeHeader(0, "ID",
                                    "Double click the list to remove an Enemy ID from the list.\n"
                                    "To replace the Enemy ID, double click in the main enemy list or on the "
                                    "Species ID you want to add.");
    QWidget* palette_header =
        MakeHeader(1, "Palette", "Double click the list to change an index in the list.");
    setLayout(Row({Grid({{id_header, palette_header}, {ids_, palettes_}}), preview_}));
    layout()->setContentsMargins(6, 6, 6, 6);

    connect(ids_, &QListWidget::itemSelectionChanged, this, [this] {
        for (const QListWidgetItem* row : ids_->selectedItems()) preview_->ShowEntry(row->text());
    });
    // Deleting an item also takes it out of its list. With ids A, B, C beside palettes 1, 2, 3,
    // removing B leaves A with 1 and C with 2.
    connect(ids_, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem* row) { delete row; });
    connect(palettes_, &QListWidget::itemDoubleClicked, this, &AllowedSpeciesPanel::ChangePalette);
}

void AllowedSpeciesPanel::RefreshAllowedEnemyList(const AllowedSpeciesList& list) {
    ids_->clear();
    palettes_->clear();
    // Of twelve entries ten become rows and two go to `not_shown_`; a list of ten or fewer leaves
    // that empty.
    const auto rows_end = list.begin() + std::min(std::ssize(list), kMostRows);
    for (auto entry = list.begin(); entry != rows_end; ++entry) {
        ids_->addItem(PadHex(entry->Species, 4));
        palettes_->addItem(PadHex(entry->PaletteIndex, 4));
    }
    not_shown_.assign(rows_end, list.end());
}

void AllowedSpeciesPanel::Add(const QString& species) {
    if (species.isEmpty() || ParseHex(species) == AllowedSpeciesEntry::kEndWord) return;
    // The match is on text, so an id has to come in the four-digit upper-case form of the rows to
    // be found.
    if (!ids_->findItems(species, Qt::MatchExactly).isEmpty()) return;
    ids_->addItem(species);
    ids_->scrollToBottom();
}

AllowedSpeciesList AllowedSpeciesPanel::List() const {
    AllowedSpeciesList list;
    // The ids set the length: a palette row below the last id is left out.
    for (int i = 0; i < ids_->count(); ++i) list.push_back({ValueAt(*ids_, i), ValueAt(*palettes_, i)});
    list.insert(list.end(), not_shown_.begin(), not_shown_.end());
    return list;
}

QWidget* AllowedSpeciesPanel::MakeHeader(int column, const QString& caption, const QString& help) {
    QPushButton* header = MakeButton(ElementName("AllowedListCommand1", column), caption);
    header->setFixedWidth(kListWidth);
    connect(header, &QPushButton::clicked, this,
            [this, help] { user_.Tell(help, "Double Click", Icon::Information); });
    return header;
}

void AllowedSpeciesPanel::ChangePalette(QListWidgetItem* row) {
    const QString question = "New palette counter value?";
    const std::optional<QString> answer = user_.AskText(question, question, row->text());
    if (!answer) return;
    // Takes the leading digits and keeps the last four of them: "12345G" gives 12345 and then
    // 2345. An answer that starts with no digit becomes 0000.
    const QString digits = QRegularExpression("^[0-9A-Fa-f]*").match(*answer).captured();
    row->setText(PadHex(ParseHex(digits.right(4)), 4));
}

}  // namespace telvo
