#pragma once

#include <span>

#include <QCheckBox>
#include <QGroupBox>

#include "document/document.h"
#include "widgets/color_editor.h"
#include "widgets/swatch_grid.h"

namespace telvo {

/// The graphics editor's frame for the 128 colours of the set. It edits a copy of them.
class LevelPalettePanel : public QGroupBox {
    Q_OBJECT

public:
    LevelPalettePanel(Document& document, const GraphicSet& set);

    std::span<const QRgb> Colors() const { return editor_->Colors(); }
    int Selection() const { return editor_->Selection(); }

    /// These throw `Error`.
    void SaveToRom();
    void Import();
    void Export();

signals:
    /// A colour was selected or changed.
    void Changed();
    /// A row's button was dragged onto something of another frame.
    void RowDropped(QWidget& target, int row, bool with_modifier);

private:
    QLayout* MakeRowButtons();
    void DropRow(QWidget& target, int row, bool with_modifier);
    void DropHolder(QWidget& target, QPoint position);
    void ApplySliders();

    Document& document_;
    int set_number_;
    ColorEditor* editor_;
    SwatchGrid* swatches_;
    SwatchGrid* holder_;
    QCheckBox* constantly_save_;
    QList<QWidget*> row_buttons_;
};

}  // namespace telvo
