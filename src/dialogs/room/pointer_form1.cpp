/*
 * Shows the open state's pointers as hex and, on save, reopens the room with the typed ones, with
 * or without copying its data along. RefreshPointerForm fills the boxes and remembers the same set
 * in shown_; TypedPointers reads them back through the same table. The window follows the
 * document's signals, so its boxes change when another room loads. A separate calculator turns a
 * bank and address into file offsets and puts them in the title bar, without touching the
 * pointers.
 */
#include "dialogs/room/pointer_form1.h"

#include <cstdint>
#include <optional>

#include "base/hex.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"
#include "widgets/stay_on_top.h"

namespace telvo {
namespace {

constexpr char kTitle[] = "Pointers to lead the way";

// One 16-bit pointer of the state. The bank is just a label beside the box and is not part of the
// value that is read or saved.
struct PointerRow {
    int Box;
    const char* Name;
    const char* Bank;  ///< Null where the image says which it is.
    std::uint16_t StatePointerSet::*Pointer;
};

// words_[i] belongs to row i, not to the box number: words_[3] is Scroll, whose Box is 5. Level
// data is missing here because its pointer has a bank byte too and gets its own six-digit box.
constexpr PointerRow kPointerRows[] = {
    {1, "FX1", "$83", &StatePointerSet::FX1},
    {2, "Enemy Pop/Allowed", "$A1", &StatePointerSet::EnemyPop},
    {3, "Enemy Set", "$B4", &StatePointerSet::EnemySet},
    {5, "Scroll", "$8F", &StatePointerSet::Scroll},
    {6, "Unknown1/RoomVar", "?**", &StatePointerSet::RoomVar},
    {7, "FX2", "$8F", &StatePointerSet::FX2},
    {8, "PLM", nullptr, &StatePointerSet::PLM},
    {9, "BG_Data", "$8F", &StatePointerSet::BGData},
    {10, "Layer1_2", "$8F", &StatePointerSet::Layer1_2},
    {11, "Door Out", "$8F", &StatePointerSet::DoorOut},
};

Answer AskWhetherToCopy(Prompter& prompter) {
    return prompter.Show(
        {"Copy data (when applicable) to the newly pointed to locations?\n\n"
         "YES = copies data to the newly pointed to location.\n"
         "NO = just change the pointer, using the data that's already at the new location.\n\n"
         "(Hint: If just pointed to data you want to use, choose NO)",
         "Copy data or leave it?", Icon::Question, Choices::YesNoCancel, Answer::No});
}

}  // namespace

PointerForm1::PointerForm1(Document& document, QWidget* parent)
    : Dialog(document, "PointerForm1", kTitle, parent) {
    StayOnTop(*this);
    save_->setToolTip(
        "Pointers saved, but your room is not... Pointers lead to the data currently at those locations.");
    QPushButton* cancel = CommandButton("Command2", "CANCEL", [this] { reject(); });
    // The title bar needs room for the calculator's result.
    for (QPushButton* button : {save_, cancel}) button->setMinimumWidth(130);
    SetContents(Column({Group({}, MakeRows()), Row({save_, cancel}), MakeCalculator()}));

    // Must come after SetContents, whose MakeRows call creates the boxes in words_.
    RefreshPointerForm();
    connect(&document, &Document::RoomLoaded, this, &PointerForm1::RefreshPointerForm);
    // The RoomVar editor changes a pointer without a load, and a stale box would undo that.
    connect(&document, &Document::RoomChanged, this, [this] {
        // Other edits of the room leave the pointers equal to shown_, and then digits that are
        // typed but not yet saved stay in the boxes.
        if (StatePointers(Doc().CurrentRoom()) != shown_) RefreshPointerForm();
    });
    // The window can be shown again after closing, so typed values are dropped here. The title is
    // reset last, because clearing the calculator boxes runs Calculate, which writes to the title.
    connect(this, &QDialog::finished, this, [this] {
        RefreshPointerForm();
        for (HexBox* box : {bank_, address_}) box->clear();
        setWindowTitle(kTitle);
    });
}

QLayout* PointerForm1::MakeRows() {
    std::vector<LayoutItems> rows = {{Row({Stretch(), level_data_}), "Level Data"}};
    for (const PointerRow& row : kPointerRows) {
        words_.push_back(new HexBox(ElementName("PointerText1", row.Box), 4));
        rows.push_back(
            {Row({Stretch(), row.Bank ? MakeLabel({}, row.Bank) : plm_bank_, words_.back()}), row.Name});
    }
    return Grid(rows);
}

QLayout* PointerForm1::MakeCalculator() {
    for (HexBox* box : {bank_, address_}) {
        box->clear();
        connect(box, &QLineEdit::textChanged, this, &PointerForm1::Calculate);
    }
    return Row({Stretch(), "$", bank_, address_, Stretch()});
}

void PointerForm1::RefreshPointerForm() {
    const Room& room = Doc().CurrentRoom();
    shown_ = StatePointers(room);
    // The bank goes above the 16-bit address: bank C3 and address 8123 show as C38123.
    level_data_->SetValue(shown_.LevelData.Bank << 16 | shown_.LevelData.Address);
    for (std::size_t i = 0; i < words_.size(); ++i) words_[i]->SetValue(shown_.*kPointerRows[i].Pointer);
    // The PLM bank comes from the image's features, so it is set again here and not written into
    // the table.
    plm_bank_->SetBank(Doc().Features().PLMBank);
    save_->setEnabled(room.Loaded != LoadStage::Nothing);
}

StatePointerSet PointerForm1::TypedPointers() const {
    StatePointerSet pointers;
    // With a digit missing it stays 000000, which is refused.
    if (level_data_->IsComplete()) pointers.LevelData = ParseSnesHex(level_data_->text());
    for (std::size_t i = 0; i < words_.size(); ++i) pointers.*kPointerRows[i].Pointer = words_[i]->Value();
    return pointers;
}

// The typed pointers are checked before the question about copying, and nothing is changed until
// SaveAndReopen. An objection or Cancel leaves the window as it was, so the user can correct the
// boxes.
void PointerForm1::SavePointers() {
    Rom().RefuseIfHeaderInDoubt();
    const StatePointerSet pointers = TypedPointers();
    if (const auto objection = ObjectionToPointers(pointers, Doc().CurrentRoom(), Rom().Read())) {
        User().Show(*objection);
        return;
    }
    const Answer copy = AskWhetherToCopy(User());
    if (copy == Answer::Cancel) return;
    // Yes saves everything, so the data is written at the new locations; No saves the pointers
    // alone, and the reopened room shows what already lies there.
    Doc().SaveAndReopen(Repointed(Doc().CurrentRoom(), pointers),
                        copy == Answer::Yes ? SaveScope::Everything : SaveScope::PointersOnly, std::nullopt);
}

// Joins the two halves of the address, so 8123 becomes 0x81 << 8 | 0x23.
void PointerForm1::Calculate() {
    const QString digits = address_->text();
    const PcOffset offset =
        SnesToPc(bank_->Value(), ParseHex(digits.left(2)) << 8 | ParseHex(digits.right(2)));
    // The first number is the offset without the file's header, the second with it. If the header
    // takes 0x200 bytes, 010000 is followed by 010200.
    setWindowTitle(PadHex(offset, 6) + "  |  " + PadHex(offset + Rom().HeaderSize(), 6));
}

}  // namespace telvo
