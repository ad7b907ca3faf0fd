/*
 * Lets the user pick a palette, change its colours by slider, drag, row tool or file, and write
 * them to the ROM. `colors_` holds the colours being edited, `set_` says where they belong, and
 * `stored_` holds them as last read or saved. ReadSet() renews all three when the chooser reports
 * a choice, which drops unsaved edits. Slider edits and row tools then end in ShowSliderColor()
 * and UpdateSamusPreview(), which bring the drag label and the figure up to date.
 */
#include "dialogs/samus/samus_form.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QPainter>

#include "graphics/color.h"
#include "widgets/controls.h"
#include "widgets/drag.h"
#include "widgets/layouts.h"
#include "widgets/palette_exchange.h"

namespace telvo {
namespace {

/// What the pointer shows while a colour is dragged.
QImage DragFrame() {
    QImage frame(14, 14, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    DrawCursorFrame(painter, frame.rect());
    return frame;
}

}  // namespace

SamusForm::SamusForm(Document& document, QWidget* parent)
    : Dialog(document, "SamusForm", "Beauty Salon", parent),
      drag_label_(MakeLabel("Label1_6", "Drag to Copy")),
      past_end_note_(new QLabel("This palette reaches past the end of the ROM.", swatches_)),
      save_(CommandButton("Command3", "Save To ROM", [this] { Save(); })) {
    drag_label_->setFrameShape(QFrame::Box);
    drag_label_->setAlignment(Qt::AlignCenter);
    MakeDragSource(drag_label_, DragFrame(),
                   [this](QWidget& target, QPoint position) { DropColor(target, position); });
    past_end_note_->setObjectName("PastEndNote");
    past_end_note_->setAlignment(Qt::AlignCenter);
    past_end_note_->resize(swatches_->size());

    QPushButton* import = CommandButton("LoadTPL1", "Import Palette", [this] { Import(); });
    QPushButton* export_row = CommandButton("SaveTPL1", "Export Palette", [this] { Export(); });
    // The row tools join this list in RowTool(), so it is complete only once MakeRowTools() has
    // run. ShowSwatches() switches the whole list on and off.
    color_tools_.insert(color_tools_.end(),
                        {save_, import, export_row, drag_label_, colors_->Sliders(), colors_->Picker()});
    QBoxLayout* left = Column(
        {chooser_, colors_->Sliders(), Row({colors_->Picker(), Column({drag_label_, import, export_row})})});
    // The page bar drops unsaved colours, so it must not pass for a fourth colour slider.
    left->insertSpacing(1, 14);
    QBoxLayout* halves = Row({left, Column({MakeSwatchRows(), Stretch(), MakeRowTools()})});
    halves->setSpacing(10);
    SetContents(Column({halves, save_}));

    On(chooser_, &PaletteChooser::Chosen, [this] { ReadSet(); });
    On(chooser_, &PaletteChooser::HelpWanted, [this] {
        User().Tell(
            "Text box on the left is the offset of the palette (no header).\n"
            "Text on the right is how many colors (-1) are in the palette (in hex).",
            "And you said you were a genius!", Icon::Information);
    });
    On(colors_, &ColorEditor::Selected, [this] { ShowSliderColor(); });
    On(colors_, &ColorEditor::Edited, [this] {
        ShowSliderColor();
        UpdateSamusPreview();
    });
    On(rows_, &QButtonGroup::idClicked, [this] { UpdateSamusPreview(); });
    connect(preview_, &SamusPreview::Pressed, this, &SamusForm::SelectInRow);
    // This comes last because it checks the first button of `rows_` and enables the tools, which
    // the calls above create.
    ReadSet();
}

QLayout* SamusForm::MakeSwatchRows() {
    QBoxLayout* selectors = Column({});
    selectors->setSpacing(0);
    for (int row = 0; row < swatches_->Count() / kColorsPerRow; ++row) {
        auto* selector = Named<QRadioButton>(ElementName("Option1", row));
        selector->setFixedSize(18, swatches_->SwatchRect(0).height());
        QSizePolicy keeps_its_place = selector->sizePolicy();
        // A hidden selector keeps its space, so the others stay level with their rows of swatches.
        keeps_its_place.setRetainSizeWhenHidden(true);
        selector->setSizePolicy(keeps_its_place);
        // The id is the row number, from which RowStart() gets the first colour: row 3 starts at
        // colour 48.
        rows_->addButton(selector, row);
        selectors->addWidget(selector);
    }
    rows_->button(0)->setChecked(true);
    QBoxLayout* layout = Row({selectors, swatches_});
    layout->setSpacing(0);
    return layout;
}

QLayout* SamusForm::MakeRowTools() {
    // Copy leaves the span as it is and takes SelectedRow(), so a timer at the start of the row is
    // copied as black.
    QPushButton* copy = RowTool(
        0, "Copy", [this](std::span<QRgb>) { std::ranges::copy(SelectedRow(), row_clipboard_.begin()); });
    // Before the first copy the clipboard is a row of black, and that is what gets pasted.
    QPushButton* paste = RowTool(1, "Paste", [this](std::span<QRgb> colors) {
        std::ranges::copy(row_clipboard_, colors.begin() + RowStart());
    });
    QPushButton* alike = RowTool(2, "Rows All The Same", [this](std::span<QRgb> colors) {
        MakeRowsAlike(colors, rows_->checkedId());
    });
    QPushButton* wash_out = RowTool(3, "Wash Out Colors", [this](std::span<QRgb> colors) {
        WashOutColors(colors, set_.Rows(), ChosenFade());
    });
    QPushButton* glow = RowTool(
        4, "Heat Glow", [this](std::span<QRgb> colors) { HeatGlow(colors, set_.Rows(), ChosenFade()); });
    return Column({Row({copy, paste, alike}), Row({wash_out, glow}), MakeFadeSliders()});
}

QLayout* SamusForm::MakeFadeSliders() {
    QBoxLayout* sliders = Column({});
    for (int part = 0; part < 3; ++part) {
        // The names count against the parts: part 0, red, gets index 2 and part 2, blue, gets
        // index 0.
        QScrollBar* fade = fades_[part] =
            MakeScrollBar(ElementName("RGBFadeScroll1", 2 - part), Qt::Horizontal, 0, 5);
        // ChosenFade() flips the sign, so the fade starts at 8 and runs from 32 at the far left to
        // 1 at the far right. It is never 0.
        fade->setRange(-32, -1);
        fade->setValue(-8);
        sliders->addLayout(Row({MakeColorPartLabel({}, part), fade}));
    }
    return sliders;
}

QPushButton* SamusForm::RowTool(int index, const QString& caption,
                                std::function<void(std::span<QRgb>)> change) {
    QPushButton* button =
        CommandButton(ElementName("Command1", index), caption, [this, change = std::move(change)] {
            // The change works in place on this copy, and SetColors() then hands the whole palette
            // back to the editor.
            std::vector<QRgb> colors = colors_->Colors();
            change(colors);
            colors_->SetColors(colors);
            ShowSliderColor();
            UpdateSamusPreview();
        });
    color_tools_.push_back(button);
    return button;
}

void SamusForm::ReadSet() {
    // Should the read fail, the last palette must not pass for the one chosen.
    ShowSwatches(0);
    set_ = chooser_->Choice();
    const RomImage image = Rom().Read();
    // This is read at every keystroke, which a message box would interrupt.
    const bool past_end = chooser_->IsTyped() && !image.Contains(set_.Offset, set_.Length());
    past_end_note_->setVisible(past_end);
    // By now `set_` is the new place while `stored_` still belongs to the palette before. The Save
    // button is among the tools that ShowSwatches(0) disabled, so the two are not saved together.
    if (past_end) return;

    stored_ = ReadSwatches(image, set_);
    colors_->SetColors(stored_);
    // Words that are no colours, such as timers, get a disabled swatch, which DropColor() also
    // respects.
    for (int i = 0; i < swatches_->Count(); ++i) swatches_->SetSwatchEnabled(i, set_.IsColor(i));
    ShowSwatches(set_.Count());
    SelectFirstColor();
    // setChecked() does not emit idClicked, so the preview has to be updated by hand, and only
    // after the row is set, because it shows the checked one.
    rows_->button(0)->setChecked(true);
    UpdateSamusPreview();
}

void SamusForm::ShowSwatches(int count) {
    swatches_->SetShownCount(count);
    for (QAbstractButton* selector : rows_->buttons()) {
        // A row shows if its first colour is in the palette. With 20 colours, rows 0 and 1 show,
        // as 16 < 20, and row 2 does not, as it starts at 32.
        selector->setVisible(rows_->id(selector) * kColorsPerRow < count);
    }
    // Without a palette they would work on colours that are not shown.
    for (QWidget* tool : color_tools_) tool->setEnabled(count > 0);
}

void SamusForm::Save() {
    Rom().Edit([this](RomImage& image) { WriteChangedSwatches(image, set_, stored_, colors_->Colors()); });
    // This follows the edit, so if that throws, `stored_` still tells what the ROM held and the
    // next save has the same changes to write.
    stored_ = colors_->Colors();
}

void SamusForm::Import() {
    const std::vector<QRgb> colors = ImportPaletteFile(User(), 256, 16, 256);
    if (colors.empty()) return;
    colors_->SetColors(colors);
    SelectFirstColor();
}

void SamusForm::Export() {
    // Only the checked row is exported, not the whole palette.
    ExportPaletteFile(Doc(), CutToFiveBits(SelectedRow()), BesideImage(Rom(), chooser_->SuitName()));
}

std::vector<QRgb> SamusForm::SelectedRow() const {
    const auto start = colors_->Colors().begin() + RowStart();
    std::vector<QRgb> row(start, start + kColorsPerRow);
    // A timer in the place of colour 0 goes nowhere as a colour.
    if (!set_.IsColor(RowStart())) row[0] = qRgb(0, 0, 0);
    return row;
}

QRgb SamusForm::SliderColor() const {
    // The trip through the SNES format drops what its five bits per channel cannot hold, so the
    // label shows, and a drop hands on, a colour that the game can have.
    return SnesToSwatch(RgbToSnes(colors_->Colors()[colors_->Selection()]));
}

// The sliders count downward, so that further right is brighter.
Fade SamusForm::ChosenFade() const {
    return {-fades_[0]->value(), -fades_[1]->value(), -fades_[2]->value()};
}

void SamusForm::ShowSliderColor() {
    SetBackColor(drag_label_, SliderColor());
    // qGray() weighs green most and blue least: (0, 0, 255) comes to 39 and calls for white text,
    // while white comes to 255 and calls for black.
    SetTextColor(drag_label_, qGray(SliderColor()) < 128 ? Qt::white : Qt::black);
}

void SamusForm::UpdateSamusPreview() {
    if (!chooser_->ShowsSamus()) return;
    // The game fills the whole row with a palette of one colour.
    if (set_.MaxIndex == 0) colors_->SetColors(std::vector(kColorsPerRow, colors_->Colors()[0]));
    preview_->SetColors(SelectedRow());
}

void SamusForm::SelectFirstColor() {
    colors_->Select(set_.IsColor(0) ? 0 : 1);
}

void SamusForm::SelectInRow(QRgb color) {
    // All colours of the row are the same here, so the one that was pressed tells nothing.
    if (set_.MaxIndex == 0) return;
    for (int i = RowStart(); i < RowStart() + kColorsPerRow; ++i) {
        // A press brings a colour and no index, so of equal colours in the row the leftmost is
        // selected. The comparison can be exact because the figure was painted from these same
        // values. A timer is passed over, although the figure shows it as black.
        if (set_.IsColor(i) && colors_->Colors()[i] == color) {
            colors_->Select(i);
            return;
        }
    }
}

void SamusForm::DropColor(const QWidget& target, QPoint position) {
    if (&target != swatches_) return;
    const std::optional<int> index = swatches_->SwatchAt(position);
    // A drop between swatches has no index and changes nothing.
    if (index && swatches_->IsSwatchEnabled(*index)) colors_->SetColor(*index, SliderColor());
}

}  // namespace telvo
