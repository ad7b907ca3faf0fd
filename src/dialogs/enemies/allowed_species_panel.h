#pragma once

#include <QGroupBox>
#include <QListWidget>

#include "base/prompter.h"
#include "dialogs/enemies/picture_preview.h"
#include "game/allowed_species.h"

namespace telvo {

/// The first ten entries of a state's allowed species, as a list of ids beside a list of palettes.
/// Removing an id leaves the palettes where they are, since each belongs to a place in the list.
class AllowedSpeciesPanel : public QGroupBox {
public:
    AllowedSpeciesPanel(Prompter& user, const QString& picture_folder);

    void RefreshAllowedEnemyList(const AllowedSpeciesList& list);
    /// Appends an id unless a row has it already, or it is the list's end word.
    void Add(const QString& species);
    /// The rows, followed by the entries that are not shown.
    AllowedSpeciesList List() const;

private:
    QWidget* MakeHeader(int column, const QString& caption, const QString& help);
    void ChangePalette(QListWidgetItem* row);

    Prompter& user_;
    QListWidget* ids_;
    QListWidget* palettes_;
    PicturePreview* preview_;
    AllowedSpeciesList not_shown_;
};

}  // namespace telvo
