#pragma once

#include <QComboBox>
#include <QGroupBox>

#include "document/document.h"

namespace telvo {

/// The graphics editor's frame that rips and saves the pictures of the title, the intro and the ending.
class SpecialGraphicsPanel : public QGroupBox {
public:
    explicit SpecialGraphicsPanel(Document& document);

private:
    /// Throws `FileError` when the data file gives none.
    PcOffset ChosenOffset() const;
    /// What the user is told the chosen block is.
    QString BlockName() const;
    void Rip();
    void Save();

    Document& document_;
    QString list_path_;
    QComboBox* names_;
    QComboBox* offsets_;
};

}  // namespace telvo
