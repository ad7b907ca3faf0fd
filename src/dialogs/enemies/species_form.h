#pragma once

#include <cstdint>

#include <QListWidget>
#include <QPushButton>

#include "dialogs/enemies/dna_fields.h"
#include "game/allowed_species.h"
#include "widgets/dialog.h"

namespace telvo {

class AllowedSpeciesPanel;
class DnaPanel;
class EnemyPanel;
class HexBox;
class NotesBox;
class PicturePreview;
class ValueList;

/// Edits one enemy of the room, the species that the state allows, and the record of any species.
class SpeciesForm : public Dialog {
public:
    SpeciesForm(Document& document, int enemy_index, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();
    void Connect();

    /// Empty when there is none.
    QString SelectedEntry() const;
    void ShowSelectedEntry();

    void ReadSpecies();
    void ShowDna(const RomImage& image, const EnemyDna& dna);
    void SaveDna();
    void CopyDna();
    void NameClipboard();
    void EditTable(DnaBoxNumber box, std::uint16_t pointer);

    /// False when the user would rather not write it.
    bool SaveAllowedSpecies();
    void Confirm();

    int enemy_index_;
    /// As it was last read, pasted or saved. What is typed into the boxes is not in it.
    EnemyDna current_enemy_dna_;
    AllowedSpeciesList stored_allowed_species_;

    QListWidget* species_list_;
    HexBox* species_;
    PicturePreview* preview_;
    EnemyPanel* enemy_;
    ValueList* kill_count_;
    DnaPanel* dna_;
    QPushButton* paste_;
    AllowedSpeciesPanel* allowed_species_;
    NotesBox* notes_;
};

}  // namespace telvo
