/*
 * Edits the RoomVar word of the open state and, when the word is a pointer, the record behind it.
 * The page functions build controls through Number, List and Flags, and each control registers a
 * Field that can show and read its own bits. RoomVarChange sends the record's bits out to the
 * fields, and RoomVarSave ORs them together again into a new record. The pages must therefore be
 * built before RoomVarChange first runs.
 */
#include "dialogs/room/room_var1.h"

#include <bit>
#include <utility>

#include "dialogs/room/required_room.h"
#include "room/room_var.h"
#include "widgets/controls.h"
#include "widgets/hex_digit_items.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

// The highest word that stands for a CRE number by itself; above it come the values that keep the
// last room's settings.
constexpr int kLastCRE = 0xF;

// The code is the digit under mask 0x0F00 of MultiVar1, so Dark Red is stored as 0x0900. The codes
// have gaps, which is why they are paired with names and not simply counted.
constexpr std::pair<int, const char*> kBrightnesses[] = {
    {0, "Normal"},         {8, "Dark Normal"}, {9, "Dark Red"},      {10, "Dark Green"},  {11, "Dark Blue"},
    {12, "Darker Normal"}, {13, "Darker Red"}, {14, "Darker Green"}, {15, "Darker Blue"},
};

// Gives the shift that brings a masked value down to bit 0: 8 for 0x0F00, 3 for 0x0008. The mask
// must not be 0, which would give 32, too far for a shift of an int.
int LowestBit(int mask) {
    return std::countr_zero(unsigned(mask));
}

// The three colours follow the three ranges in the window's text: white for a pointer, green for
// 0000 to 000F, yellow for the rest.
QColor ColorOfWord(int word) {
    if (PointsIntoRom(word)) return Qt::white;
    return word <= kLastCRE ? QColor(100, 255, 100) : QColor(255, 255, 100);
}

}  // namespace

RoomVar1::RoomVar1(Document& document, QWidget* parent)
    : Dialog(document, "RoomVar1", "RoomVar - WembryCode", parent) {
    const Room& room = RequiredRoom(document, LoadStage::Records);
    pointer_ = new HexBox("RoomVarPointerText1", 4, room.CurrentState.RoomVarPointer);
    ValueList* cre = List("CRECombo1", &RoomVarRecord::MultiVar1, 0x000F, HexDigitItems());
    QLabel* ranges = MakeLabel(
        "Label2",
        "0000-000F = Clear values, but use this CRE\n0010-7FFF = Use last room's values\n8000-FFFF = Pointer");

    // Building these pages also fills fields_, so a page left out here would have its bits saved
    // as 0.
    const std::pair<QString, QLayout*> contents[] = {
        {"MultiVar 1 (also includes CRE, above)", MultiVar1Page()},
        {"MultiVar 2 (for future expansion)",
         Grid({{"MultiVar2:", Number("MultiVar2Text1", &RoomVarRecord::MultiVar2, 0xFFFF)}})},
        {"ItemVar", ItemVarPage()},
        {"TextVar (Text Choices)", TextVarPage()},
        {"Code/BankVar", CodePage()},
    };
    std::vector<QWidget*> pages;
    for (const auto& [title, page] : contents) {
        const QString name = ElementName("RoomVarFrame1", int(pages.size()));
        pages.push_back(Group(title, Column({Row({page, Stretch()}), Stretch()}), name));
    }
    pages_ = new ScrolledPages(pages);
    SetContents(Column(
        {Row({Grid({{"RoomVar Pointer", pointer_}, {"CRE:", cre}}), Stretch(), Group({}, Row({ranges}))}),
         pages_,
         Row({Stretch(), CommandButton("Command1", "SAVE", [this] { RoomVarSave(); }),
              CommandButton("Command2", "CANCEL", [this] { reject(); })})}));

    // Called by hand for the first word, because the box got its value before the signal was
    // connected.
    RoomVarChange();
    On(pointer_, &QLineEdit::textChanged, [this] { RoomVarChange(); });
}

// The box gets one digit for every four bits of the mask, so the mask must be a run of whole hex
// digits. With 0xFF00, a word of 0x4200 shows as 42, and 42 is read back as 0x4200.
HexBox* RoomVar1::Number(const QString& name, Word word, int mask) {
    auto* box = new HexBox(name, std::popcount(unsigned(mask)) / 4);
    fields_.push_back({word, mask, [=](int bits) { box->SetValue(bits >> LowestBit(mask)); },
                       [=] { return box->Value() << LowestBit(mask); }});
    return box;
}

// An item's position is its code. Pass an empty list to add codes by hand afterwards, as the
// brightness list does.
ValueList* RoomVar1::List(const QString& name, Word word, int mask, const QStringList& items) {
    auto* list = new ValueList(name, 1);
    list->AddIndexed(items);
    // With the five methods of TextVar, a stored code of 6 shows the first item, and a save then
    // writes 0 in its place.
    const auto show = [=](int bits) {
        const int value = bits >> LowestBit(mask);
        // A plain list of items falls back on its first; one that is filled with codes keeps any code.
        list->SetValue(items.isEmpty() || value < items.size() ? value : 0);
    };
    fields_.push_back({word, mask, show, [=] { return list->Value() << LowestBit(mask); }});
    return list;
}

// Needs no shifting, because the bits are given by their place in the word. The field's mask is
// their union: 0x10, 0x20, 0x40 and 0x80 make 0xF0.
BitBoxes* RoomVar1::Flags(const QString& name, Word word, const std::vector<BitBoxes::Bit>& bits) {
    auto* boxes = new BitBoxes(name, bits);
    int mask = 0;
    for (const BitBoxes::Bit& bit : bits) mask |= bit.Mask;
    fields_.push_back(
        {word, mask, [=](int value) { boxes->SetValue(value); }, [=] { return boxes->Value(); }});
    return boxes;
}

// This word is shared: the CRE list above the pages owns 0x000F, the flags here 0x00F0 and the
// brightness 0x0F00. The masks must not overlap, since saving ORs the parts together.
QLayout* RoomVar1::MultiVar1Page() {
    constexpr Word kWord = &RoomVarRecord::MultiVar1;
    ValueList* brightness = List("ScreenBrightnessCombo1", kWord, 0x0F00, {});
    for (const auto& [code, name] : kBrightnesses) brightness->AddValue(code, name);
    return Column({Flags("MultiVar1Check1", kWord,
                         {{0x0010, "Prevent Fade When Going Through Doors"},
                          {0x0020, "Use Alternate Bank For Enemy Populations ($E1)"},
                          {0x0040, "Reverse Magnet (yellow slopes attract, all other repels)"},
                          {0x0080, "Magnet Ball Shoots Up"}}),
                   Row({"Screen Brightness:", brightness, Stretch()})});
}

QLayout* RoomVar1::ItemVarPage() {
    constexpr Word kWord = &RoomVarRecord::ItemVar;
    return Column({Row({Number("GetItemText1", kWord, 0x00FF),
                        "Item Mask to add/remove (one bit at a time, preferably)"}),
                   Flags("ItemVarCheck1", kWord,
                         {{0x8000, "Infect With Contagion"},
                          {0x0100, "Refuse To Add Item"},
                          {0x0200, "Refuse To Remove Item"}})});
}

// A word of 0x4281 shows as value 42, bank 7F, method Set, the low byte, and Clear for the other
// byte.
QLayout* RoomVar1::TextVarPage() {
    constexpr Word kWord = &RoomVarRecord::TextVar;
    return Grid({
        {"RAM Bank:", List("TextVarCombo1", kWord, 0x0080, {"7E", "7F"})},
        {"Method:", List("TextVarCombo2", kWord, 0x0007, {"Clear", "Set", "Add", "Subtract", "Equal"})},
        {"Value:", Number("TextVarText1", kWord, 0xFF00)},
        {"Byte to Change:", List("TextVarCombo3", kWord, 0x0008, {"Low", "High"})},
        {"Other Byte:", List("TextVarCombo4", kWord, 0x0010, {"Clear", "Leave as is"})},
    });
}

// The bank and the flags share one word, while the pointer to the code fills a second word of the
// record.
QLayout* RoomVar1::CodePage() {
    constexpr Word kWord = &RoomVarRecord::CodeBankVar;
    QLayout* address =
        Grid({{"Bank Of The Code", Number("CodeBankVarText1", kWord, 0x00FF)},
              {"Pointer To Code", Number("CodePointerText1", &RoomVarRecord::CodePointer, 0xFFFF)}});
    return Column({Row({address, Stretch()}), Flags("CodeBankVarCheck1", kWord,
                                                    {{0x0100, "JSL (JSR if unchecked)"},
                                                     {0x0200, "Run Every Frame (every second if unchecked)"},
                                                     {0x0400, "Run Only Once"}})});
}

// Runs at each change of the pointer box. For a word that is no pointer it hides the pages and
// leaves the controls as they are.
void RoomVar1::RoomVarChange() {
    const std::uint16_t word = pointer_->Value();
    SetBackColor(pointer_, ColorOfWord(word));
    pages_->SetPagesVisible(PointsIntoRom(word));
    if (!PointsIntoRom(word)) return;

    // Read afresh from the image, so changing the pointer replaces whatever was typed for the
    // previous record.
    const RoomVarRecord record = ReadRoomVar(Rom().Read(), word);
    for (const Field& field : fields_) field.Show(record.*field.In & field.Mask);
}

void RoomVar1::RoomVarSave() {
    const std::uint16_t word = pointer_->Value();
    RoomVarRecord record;
    // Each field adds its own bits, which relies on a new record starting out as zero.
    for (const Field& field : fields_) record.*field.In |= field.Read();
    // Written while the room still has its old pointer and record, since WriteRoomVar is handed
    // both the room and the new word.
    Rom().Edit([&](RomImage& image) { WriteRoomVar(image, Doc().CurrentRoom(), word, record); });

    // Taken before the edit, because afterwards the room already gives the new number.
    const int cre_before = Doc().CurrentRoom().CRENumber();
    Doc().EditRoom([&](Room& room) {
        room.CurrentState.RoomVarPointer = word;
        // With a word that is no pointer, the room keeps the record it had.
        if (PointsIntoRom(word)) room.CurrentRoomVar = record;
    });
    // The graphics editor must show the same CRE that it would overwrite.
    if (Doc().CurrentRoom().CRENumber() != cre_before) Doc().ReloadGraphics();
}

}  // namespace telvo
