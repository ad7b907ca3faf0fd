/*
 * Edits one enemy of the current room together with the record of its species and the list of
 * species that the room's state allows. The species box is at the centre: a change of its text
 * makes `ReadSpecies` load that record into the DNA panel, and selecting a list entry sets the
 * text. `SaveDna` and the table dialogs write to the ROM on their own, apart from OK. The enemy's
 * own values, its species and the kill count wait for `Confirm`, which saves the allowed list
 * first and then edits the room.
 */
#include "dialogs/enemies/species_form.h"

#include <QEvent>

#include "base/error.h"
#include "base/hex.h"
#include "dialogs/enemies/allowed_species_panel.h"
#include "dialogs/enemies/dna_panel.h"
#include "dialogs/enemies/enemy_miscellaneous_edit1.h"
#include "dialogs/enemies/enemy_panel.h"
#include "dialogs/enemies/enemy_vulnerabilities1.h"
#include "dialogs/enemies/notes_box.h"
#include "dialogs/enemies/palette1.h"
#include "dialogs/enemies/picture_preview.h"
#include "widgets/controls.h"
#include "widgets/hex_box.h"
#include "widgets/layouts.h"
#include "widgets/value_list.h"

namespace telvo {

SpeciesForm::SpeciesForm(Document& document, int enemy_index, QWidget* parent)
    : Dialog(document, "SpeciesForm", "Species Editor - (Enemy " + PadHex(enemy_index, 2) + ")", parent),
      enemy_index_(enemy_index) {
    const Room& room = document.CurrentRoom();
    const EnemyInstance& enemy = room.EnemyPopulation[enemy_index];
    const QString folder = document.Folder().File("enemies");

    species_list_ = Named<QListWidget>("SpeciesList");
    species_ = new HexBox("EnemySpecies", 4, enemy.Species);
    preview_ = new PicturePreview("SpeciesPreview", folder, {194, 160});
    enemy_ = new EnemyPanel(enemy);
    kill_count_ = new ValueList("EnemyClearList");
    dna_ = new DnaPanel(User());
    paste_ =
        CommandButton("CopyPasteEnemy_1", {}, [this] { ShowDna(Rom().Read(), Doc().Kept().DnaClipboard); });
    allowed_species_ = new AllowedSpeciesPanel(User(), folder);
    notes_ = new NotesBox(User(), folder, "EnemyQuirks", "Save changes to Species text file");
    LayOut();

    // The items cover all the values of a byte, 00 to FF.
    for (int count = 0; count <= 0xFF; ++count) kill_count_->AddValue(count, PadHex(count, 2));
    kill_count_->SetValue(room.EnemyKillCount);

    ReadSpecies();
    stored_allowed_species_ = ReadAllowedSpecies(Rom().Read(), room.CurrentState.EnemySetPointer);
    allowed_species_->RefreshAllowedEnemyList(stored_allowed_species_);
    // `ReadSpecies` has run by now, so there is a record to copy. The copy gives the clipboard a
    // species, without which `NameClipboard` would have no name to put on the button.
    if (!document.Kept().DnaClipboardSpecies) CopyDna();
    NameClipboard();

    Connect();
    const QStringList entries = preview_->Entries();
    species_list_->addItems(entries);
    // The signals are connected before this, so selecting the row also loads the picture and the
    // notes. A species without a picture gives row -1, which selects nothing.
    species_list_->setCurrentRow(int(entries.indexOf(species_->text())));
}

bool SpeciesForm::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched, and still goes on to the box.
    if (watched == species_ && event->type() == QEvent::MouseButtonDblClick)
        allowed_species_->Add(species_->text());
    return Dialog::eventFilter(watched, event);
}

void SpeciesForm::LayOut() {
    constexpr int kListWidth = 84;
    species_list_->setToolTip("DoubleClick to add to Allowed Species list.");
    species_list_->setFont(FixedFont());
    species_list_->setFixedWidth(kListWidth);
    species_list_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    species_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    species_->setFixedWidth(kListWidth);
    kill_count_->setStyleSheet("combobox-popup: 0");  // Else its 256 items fill the screen's height.
    notes_->setFixedHeight(130);

    QLayout* buttons = Row({CommandButton("SpeciesCommand2", "OK", [this] { Confirm(); }),
                            CommandButton("SpeciesCommand1", "CANCEL", [this] { reject(); })});
    QLayout* room_side = Column({Grid({{species_list_, preview_}, {species_, buttons}}), enemy_,
                                 Row({"Enemies to clear room", kill_count_, Stretch()})});
    QLayout* species_side =
        Column({dna_,
                Row({CommandButton("PermanentPropertiesCommand1", "Save Enemy DNA", [this] { SaveDna(); }),
                     CommandButton("CopyPasteEnemy_0", "Copy DNA", [this] { CopyDna(); }), paste_}),
                allowed_species_});
    QLayout* sides = Row({room_side, species_side});
    sides->setSpacing(12);
    SetContents(Column({sides, notes_}));
}

void SpeciesForm::Connect() {
    On(species_, &HexBox::textChanged, [this] { ReadSpecies(); });
    species_->installEventFilter(this);

    On(species_list_, &QListWidget::itemSelectionChanged, [this] { ShowSelectedEntry(); });
    // The selected entry can be chosen again after another id was typed.
    On(species_list_, &QListWidget::itemClicked, [this] {
        // A click on the entry that is already selected does not change the selection, so
        // `itemSelectionChanged` stays silent.
        if (SelectedEntry() != species_->text()) ShowSelectedEntry();
    });
    On(species_list_, &QListWidget::itemDoubleClicked, [this] {
        if (IsObjectId(SelectedEntry())) allowed_species_->Add(SelectedEntry());
    });

    On(enemy_, &EnemyPanel::SpeedLabelClicked,
       [this] { allowed_species_->Add(PadHex(species_->Value(), 4)); });
    On(enemy_, &EnemyPanel::GfxModeUnrecognized, [this] { setWindowTitle("Unrecognized gfx mode!!!"); });
    connect(dna_, &DnaPanel::EditPressed, this,
            [this](DnaBoxNumber box, std::uint16_t pointer) { Run([&] { EditTable(box, pointer); }); });
}

QString SpeciesForm::SelectedEntry() const {
    // `value(0)` gives a null pointer for an empty selection, where indexing would fail.
    const QListWidgetItem* item = species_list_->selectedItems().value(0);
    return item ? item->text() : QString();
}

void SpeciesForm::ShowSelectedEntry() {
    const QString entry = SelectedEntry();
    if (entry.isEmpty()) return;
    preview_->ShowEntry(entry);
    // An entry that is no id empties the box. `Confirm` recognizes this state and keeps the
    // enemy's species. Setting the text also brings up the matching record through `ReadSpecies`.
    species_->setText(IsObjectId(entry) ? entry : QString());
    notes_->LoadNotes(entry);
}

void SpeciesForm::ReadSpecies() {
    // This runs for each change of the text, so also for ids that are only half typed. The record
    // and its name are read from the same image.
    const RomImage image = Rom().Read();
    ShowDna(image, image.Read<EnemyDna>(SpeciesOffset(species_->Value())));
}

void SpeciesForm::ShowDna(const RomImage& image, const EnemyDna& dna) {
    // The record first, so that a name that cannot be read leaves no other species' values in the boxes.
    current_enemy_dna_ = dna;
    dna_->ShowDna(dna);
    dna_->ShowName(ReadEnemyName(image, dna));
}

void SpeciesForm::SaveDna() {
    const std::uint16_t species = species_->Value();
    if (!PointsIntoRom(species))
        throw Error("The DNA was not saved: a species ID has four digits, from 8000 up.");
    const EnemyDna dna = dna_->Dna();
    Rom().Edit([&](RomImage& image) { WriteSpecies(image, species, dna, dna_->Name()); });
    // Copying and the palette's bank work from this record, so it has to follow what was just
    // written. It stays as it was if the edit throws.
    current_enemy_dna_ = dna;
}

void SpeciesForm::CopyDna() {
    Doc().Kept().DnaClipboard = current_enemy_dna_;
    // The text is stored along with the record because the paste button is named after it, in
    // later forms too.
    Doc().Kept().DnaClipboardSpecies = species_->text();
    NameClipboard();
}

void SpeciesForm::NameClipboard() {
    paste_->setText("Paste " + *Doc().Kept().DnaClipboardSpecies + " DNA");
}

void SpeciesForm::EditTable(DnaBoxNumber box, std::uint16_t pointer) {
    if (!PointsIntoRom(pointer)) throw Error("There is nothing to edit at a pointer below 8000.");
    if (box == kPaletteBox) {
        // The pointer comes with the signal, but it is only an address within a bank. The bank is
        // taken from the record as last read, pasted or saved, not from what is typed in the
        // panel.
        Palette1(Doc(), SnesToPc(current_enemy_dna_.PaletteBank, pointer), species_->text(), this).exec();
    } else if (box == kItemDropBox) {
        EnemyMiscellaneousEdit1(Doc(), SpeciesTableOffset(pointer), this).exec();
    } else {
        EnemyVulnerabilities1(Doc(), SpeciesTableOffset(pointer), this).exec();
    }
}

bool SpeciesForm::SaveAllowedSpecies() {
    const std::uint16_t pointer = Doc().CurrentRoom().CurrentState.EnemySetPointer;
    const AllowedSpeciesList list = allowed_species_->List();
    // With a pointer of 0 the state has no list to write to, and an unchanged list needs no
    // writing. Both count as success, so `Confirm` goes on.
    if (pointer == 0 || list == stored_allowed_species_) return true;
    Rom().RefuseIfHeaderInDoubt();
    // Only growth can reach past the old list. Going from three species to four asks the user
    // first, while three other species replace the old three without a question.
    if (list.size() > stored_allowed_species_.size() &&
        !User().AskBeforeOverwriting(
            "The list of allowed species is longer than it was, and will overwrite whatever "
            "follows it in the ROM.\nWrite it anyway?",
            "Overwrite?", Icon::Warning)) {
        return false;
    }
    Rom().Edit([&](RomImage& image) { WriteAllowedSpecies(image, pointer, list); });
    return true;
}

void SpeciesForm::Confirm() {
    // This check stands before the first write, so the ROM and the room are both untouched when it
    // throws.
    if (species_->Value() == EnemyInstance::kEndWord) {
        throw Error(
            "FFFF is not a species: it ends the room's list, and would cut off the enemies after it.");
    }
    // When the user declines, the room has not been edited yet and the form stays open with
    // everything that was typed.
    if (!SaveAllowedSpecies()) return;
    const bool chose_no_species =
        species_->text().isEmpty() && !SelectedEntry().isEmpty() && !IsObjectId(SelectedEntry());
    Doc().EditRoom([&](Room& room) {
        EnemyInstance& enemy = room.EnemyPopulation[enemy_index_];
        if (!chose_no_species) enemy.Species = species_->Value();
        enemy_->StoreInto(enemy);
        room.EnemyKillCount = kill_count_->Value();
    });
    accept();
}

}  // namespace telvo
