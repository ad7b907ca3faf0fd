#pragma once

#include <vector>

#include <QComboBox>
#include <QLabel>

#include "dialogs/text/text_box.h"
#include "dialogs/text/text_location.h"
#include "game/text/char_table.h"
#include "widgets/dialog.h"
#include "widgets/hex_box.h"

namespace telvo {

/// Edits the game's texts that belong to no room. "Save Text" writes into the image at once and reads the
/// text back; a text that is refused stays in the box as it was typed.
class TextForm : public Dialog {
public:
    explicit TextForm(Document& document, QWidget* parent = nullptr);

private:
    const TextLocation& Location() const { return FindTextLocation(locations_->currentText()); }
    SnesAddress TypedAddress() const;

    void SelectLocation();
    void LoadTextFromRom();
    DecodedText ReadText(const RomImage& image);
    void ReportUnknownGlyphs(const std::vector<int>& glyphs);
    void FindNextText();

    /// These return false when the text was refused or the user drew back.
    bool SaveTextToRom();
    bool SaveGreenText(const QString& text);
    bool SaveEscapeText(const QString& text);
    bool SaveEngineText(const QString& text);

    /// These return true when nothing is amiss or the user wants the text saved all the same.
    bool ConfirmUnknownGlyphs(const QString& text);
    bool ConfirmSize(const Bytes& bytes, int room);
    bool Confirm(const QString& warning);

    TextBox* text_;
    QComboBox* locations_;
    QComboBox* areas_;
    HexBox* address_;
    QPushButton* search_;
    QLabel* help_;
    QPushButton* save_;

    /// Where the engine text in the box came from, which a half-typed address does not change.
    PcOffset engine_offset_ = 0;
    /// The line headers of the escape text in the box, as it was read, which its lines keep when it is saved.
    std::vector<Bytes> escape_line_headers_;
};

}  // namespace telvo
