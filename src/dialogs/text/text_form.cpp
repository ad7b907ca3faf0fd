/*
 * Shows one in-game text at a time and writes it back to the ROM in the encoding of its kind.
 * SelectLocation() sets up the controls for the chosen place and calls LoadTextFromRom(), which
 * decodes through ReadText(). Saving goes through SaveTextToRom() to a method for the kind, where
 * the user may have to confirm what would be lost or overwritten. Reading leaves `engine_offset_`
 * and `escape_line_headers_` behind for the save, so a text must be loaded before it is saved.
 */
#include "dialogs/text/text_form.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/error.h"
#include "base/hex.h"
#include "game/text/area_names.h"
#include "game/text/engine_text.h"
#include "game/text/escape_text.h"
#include "game/text/green_text.h"
#include "game/text/item_pickup_text.h"
#include "rom/bank_check.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr QSize kTextBoxSize(380, 240);
constexpr int kHelpLines = 9;
constexpr int kHelpMargin = 6;
constexpr std::uint16_t kFirstAddress = 0x8000;

/// A damaged text can hold thousands, and nobody could click that many boxes away.
constexpr int kMostGlyphNotices = 5;

}  // namespace

TextForm::TextForm(Document& document, QWidget* parent)
    : Dialog(document, "TextForm", "Green Text", parent),
      text_(new TextBox("TELVOTEXT1")),
      locations_(MakeList("TextLocationCombo1", TextLocationItems(document.Features().TextEngineBank != 0))),
      areas_(MakeList("AreaNamesIndexCombo1", {"CRATERIA", "BRINSTAR", "NORFAIR", "WRECKED SHIP", "MARIDIA",
                                               "TOURIAN", "SPACE COLONY"})),
      address_(new HexBox("WembryTextPointer1", 4, kFirstAddress)),
      search_(CommandButton("WembryTextSearchCommand1", ">", [this] { FindNextText(); })),
      help_(MakeNote("InfoLabel1", {}, kTextBoxSize.width())),
      save_(CommandButton("SaveCommand1", "Save Text", [this] {
          // Reading the place again shows what the ROM now holds, such as a text that was chopped.
          // After a save that was called off, the typed text stays in the box.
          if (SaveTextToRom()) SelectLocation();
      })) {
    text_->setFixedSize(kTextBoxSize);
    locations_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    address_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    address_->setFixedHeight(locations_->sizeHint().height());
    search_->setFixedSize(28, locations_->sizeHint().height());
    SetBold(search_);
    help_->setFrameShape(QFrame::StyledPanel);
    help_->setMargin(kHelpMargin);
    // The height is fixed, so the help of another location does not move the controls. A line
    // spacing of 15 gives 9 * 16 + 2 * 6 = 156 pixels.
    help_->setFixedHeight(kHelpLines * (help_->fontMetrics().lineSpacing() + 1) + 2 * kHelpMargin);
    SetContents(Column({text_, Row({locations_, areas_, address_, search_}), help_, save_}));

    On(locations_, &QComboBox::currentIndexChanged, [this] { SelectLocation(); });
    On(areas_, &QComboBox::currentIndexChanged, [this] { LoadTextFromRom(); });
    On(address_, &QLineEdit::textChanged, [this] {
        // While an address is still being typed, the text of the last complete one stays.
        if (address_->IsComplete()) SelectLocation();
    });
    SelectLocation();
}

SnesAddress TextForm::TypedAddress() const {
    return {Doc().Features().TextEngineBank, std::uint16_t(address_->Value())};
}

void TextForm::SelectLocation() {
    const TextKind kind = Location().Kind;
    areas_->setVisible(kind == TextKind::AreaName);
    address_->setVisible(kind == TextKind::Engine);
    search_->setVisible(kind == TextKind::Engine);
    help_->setText(Location().Help);
    // The offset is kept apart from the box, which may hold a half-typed address by the time of
    // the save. SaveEngineText() must write to where the shown text came from.
    engine_offset_ = SnesToPc(TypedAddress());
    LoadTextFromRom();
}

void TextForm::LoadTextFromRom() {
    DecodedText decoded;
    try {
        decoded = ReadText(Rom().Read());
    } catch (const Error&) {
        // The text that was shown before must not be saved in this one's place.
        text_->clear();
        save_->setEnabled(false);
        // The error goes on to whoever handles it; this block only makes sure that nothing can be
        // saved meanwhile.
        throw;
    }
    text_->SetText(decoded.Text, Location().MaxLength);
    save_->setEnabled(true);
    // The messages come last, when the text they speak of is already in the box.
    ReportUnknownGlyphs(decoded.UnknownGlyphs);
}

DecodedText TextForm::ReadText(const RomImage& image) {
    switch (Location().Kind) {
        case TextKind::Green:
            return ReadGreenText(image);
        case TextKind::Escape: {
            StoredEscapeText stored = ReadEscapeText(image, Location().Escape);
            // The text in the box does not include these headers. SaveEscapeText() needs them to
            // encode the lines again, so they are kept from the read.
            escape_line_headers_ = std::move(stored.LineHeaders);
            return std::move(stored.Decoded);
        }
        case TextKind::AreaName:
            return {ReadAreaName(image, areas_->currentIndex())};
        case TextKind::Engine:
            return {ReadEngineText(image, engine_offset_).Text};
        case TextKind::ItemPickup:
            return {ReadItemPickupText(image)};
    }
    return {};
}

void TextForm::ReportUnknownGlyphs(const std::vector<int>& glyphs) {
    const int count = int(glyphs.size());
    // Seven unknown glyphs give five messages and then the warning with the total; exactly five
    // give no warning.
    for (int i = 0; i < std::min(count, kMostGlyphNotices); ++i) User().Tell(Hex(glyphs[i]));
    if (count > kMostGlyphNotices) {
        User().Tell(QString("This text holds %1 unknown glyphs in all.").arg(count), {}, Icon::Warning);
    }
}

void TextForm::FindNextText() {
    // If no further text is found, the box goes back to the first address, so the next search
    // starts over from there.
    address_->SetValue(FindNextEngineText(Rom().Read(), TypedAddress()).value_or(kFirstAddress));
}

// Returns false if the user called the save off or a character could not be encoded. The caller
// then skips the reload, which would discard the typed text.
bool TextForm::SaveTextToRom() {
    Rom().RefuseIfHeaderInDoubt();
    const QString text = text_->toPlainText();
    switch (Location().Kind) {
        case TextKind::Green:
            return SaveGreenText(text);
        case TextKind::Escape:
            return SaveEscapeText(text);
        case TextKind::AreaName:
            Rom().Edit([&](RomImage& image) { WriteAreaName(image, areas_->currentIndex(), text); });
            break;
        case TextKind::Engine:
            return SaveEngineText(text);
        case TextKind::ItemPickup:
            break;
    }
    return true;
}

bool TextForm::SaveGreenText(const QString& text) {
    const GreenText encoded = EncodeGreenText(text);
    if (!ConfirmUnknownGlyphs(text)) return false;
    // This message offers no choice: the shortened text is written right after it.
    if (encoded.Chopped) {
        User().Tell("Too much text.\nSome will be chopped off the end.", "Oops!", Icon::Information);
    }
    Rom().Edit([&](RomImage& image) { WriteGreenText(image, encoded); });
    return true;
}

bool TextForm::SaveEscapeText(const QString& text) {
    const EscapeText& place = Location().Escape;
    Bytes bytes;
    try {
        bytes = EncodeEscapeText(place, escape_line_headers_, text);
    } catch (const UnknownCharacter& unknown) {
        User().Tell(unknown.Character());
        return false;
    }
    // The size is asked about only if the unknown glyphs were accepted, and one refusal is enough
    // to stop.
    if (!ConfirmUnknownGlyphs(text) || !ConfirmSize(bytes, place.Size)) return false;
    Rom().Edit([&](RomImage& image) { image.WriteBytes(place.Offset, bytes); });
    return true;
}

bool TextForm::SaveEngineText(const QString& text) {
    const Bytes bytes = EncodeEngineText(text);
    // The engine reads on within the bank, and what lies past its end belongs to other data.
    CheckFitsBank(Rom().Read(), engine_offset_, int(bytes.size()), "text");
    if (!HasEndCode(bytes) &&
        !Confirm("This text has no end code (<FC> to <FF>).\nThe game will read on into what follows it.")) {
        return false;
    }
    // The room is the size of the text that the ROM holds there now, read afresh, so a longer text
    // needs the user's consent.
    if (!ConfirmSize(bytes, ReadEngineText(Rom().Read(), engine_offset_).Size)) return false;
    Rom().Edit([&](RomImage& image) { image.WriteBytes(engine_offset_, bytes); });
    return true;
}

bool TextForm::ConfirmUnknownGlyphs(const QString& text) {
    // A text without the placeholder passes without a question.
    return !text.contains(kUnknownGlyph) ||
           Confirm(QString("\"%1\" stands for an unknown glyph.\nIt will be saved as these letters.")
                       .arg(kUnknownGlyph));
}

bool TextForm::ConfirmSize(const Bytes& bytes, int room) {
    // An exact fit passes: with room for 32 bytes, 32 ask nothing and 33 bring up the warning.
    // ssize() is signed like `room`, so the comparison mixes no signed and unsigned numbers.
    return std::ssize(bytes) <= room ||
           Confirm(
               QString(
                   "This text takes %1 bytes, but its place has only %2.\nIt will overwrite what follows it.")
                   .arg(bytes.size())
                   .arg(room));
}

bool TextForm::Confirm(const QString& warning) {
    // Only a plain Yes lets the save go on; whatever else comes back counts as a refusal.
    return User().Show({warning + "\n\nSave it anyway?", {}, Icon::Warning, Choices::YesNo, Answer::No}) ==
           Answer::Yes;
}

}  // namespace telvo
