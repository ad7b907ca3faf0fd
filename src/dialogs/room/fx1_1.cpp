/*
 * A form for the FX1 entry of the open room, with number boxes and a type list above pages of bit
 * boxes and blend lists. The constructor fills the controls from the entry, and RememberChanges
 * collects them into a new entry that replaces the room's; until then the room is untouched. Two
 * tables tie boxes to fields through member pointers, and the vectors of boxes must keep the order
 * of those tables. HasEntry is the check to make before opening the window, since the constructor
 * throws when there is no entry.
 */
#include "dialogs/room/fx1_1.h"

#include <cstdint>
#include <optional>

#include "dialogs/room/required_room.h"
#include "game/bit_captions.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"
#include "widgets/scrolled_pages.h"

namespace telvo {
namespace {

// A new word needs just a row here: MakeValues creates its box and RememberChanges stores it
// through the same index.
constexpr struct {
    const char* Box;
    const char* Label;
    std::uint16_t FX1Entry::*Value;
} kWords[] = {
    {"Select1", "Door Select", &FX1Entry::DoorSelect},
    {"Surface_Start1", "Surface Start", &FX1Entry::SurfaceStart},
    {"Surface_New1", "Surface New", &FX1Entry::SurfaceNew},
    {"Surface_Speed1", "Surface Speed", &FX1Entry::SurfaceSpeed},
};

// Kind chooses the captions for a page, and Value names the byte that its boxes edit.
constexpr struct {
    const char* Boxes;
    const char* Title;
    BitKind Kind;
    std::uint8_t FX1Entry::*Value;
} kBitPages[] = {
    {"Bit1", "Animate Tile", BitKind::AnimateTiles, &FX1Entry::AnimateTileBits},
    {"Bit2", "Palette FX", BitKind::PaletteFX, &FX1Entry::PaletteFXBits},
    {"Bit3", "C", BitKind::CBits, &FX1Entry::CBits},
};

// The numbers skip from 0C to 20, so a position in the list is not the type: "20 - Sky Scrolling"
// is at index 7.
QStringList Layer3Types() {
    return {"00 - None",         "02 - Lava",        "04 - Acid/Soda", "06 - Water",
            "08 - Spores",       "0A - Rain",        "0C - Fog",       "20 - Sky Scrolling",
            "22 - (UNUSED)",     "24 - Fireflea FX", "26 - 4 Statues", "28 - Ceres Elevator",
            "2A - Ceres Ridley", "2C - Haze"};
}

}  // namespace

bool FX1_1::HasEntry(Document& document) {
    const Room& room = RequiredRoom(document, LoadStage::Whole);
    if (room.CurrentFX1) return true;
    // Without an entry, a pointer of zero means that the room has no FX1; any other pointer is
    // reported as too low.
    if (room.CurrentState.FX1Pointer == 0) {
        document.User().Tell("This room has no FX1, because the pointer is $0000.", "Whoops.",
                             Icon::Information);
    } else {
        document.User().Tell("Can't edit the FX1, because the pointer is below $8000.", "Whoops!",
                             Icon::Information);
    }
    return false;
}

FX1_1::FX1_1(Document& document, QWidget* parent) : Dialog(document, "FX1_1", "FX1", parent) {
    const std::optional<FX1Entry>& entry = document.CurrentRoom().CurrentFX1;
    // The test comes before the controls are built, because they read the entry directly.
    if (!entry) throw Error("This room has no FX1.");
    SetContents(Column({MakeValues(*entry), MakePages(*entry),
                        CommandButton("Command1_0", "Remember Changes", [this] { RememberChanges(); }),
                        CommandButton("Command1_1", "Cancel", [this] { reject(); })}));
}

QLayout* FX1_1::MakeValues(const FX1Entry& entry) {
    std::vector<LayoutItems> rows;
    for (const auto& word : kWords) {
        // emplace_back returns the stored pointer, so the same box goes into both the vector and
        // the layout row. The method must run once, since further boxes would have no matching row
        // in kWords.
        rows.push_back({word.Label, words_.emplace_back(new HexBox(word.Box, 4, entry.*word.Value))});
    }
    delay_ = new HexBox("Surface_Delay1", 2, entry.SurfaceDelay);
    rows.push_back({"Surface Delay", delay_});

    layer3_type_ = new ValueList("Layer3Type1");
    layer3_type_->AddNumbered(Layer3Types());
    layer3_type_->SetValue(entry.Layer3Type);
    // The type is read when the button is clicked, so the signal carries the latest choice.
    QPushButton* edit_layer3 = CommandButton("Command2", "Layer 3 Type (Editor)",
                                             [this] { emit Layer3EditorRequested(layer3_type_->Value()); });

    palette_blend_ = new HexBox("PaletteBlendCommand1", 2, entry.PaletteBlend);
    QLabel* note =
        MakeNote("PaletteBlendLabel1", "Palette Blend:\nColors to blend with water, lava, or fog.", 140);
    SetTextColor(note, QColor(200, 0, 0));
    return Row({Group({}, Grid(rows)),
                Group({}, Column({edit_layer3, layer3_type_, Stretch(), Row({note, palette_blend_})}))});
}

QWidget* FX1_1::MakePages(const FX1Entry& entry) {
    auto* pages = new ScrolledPages;
    for (const auto& page : kBitPages) {
        // The meaning of the bits depends on the region, so the captions are looked up for the
        // region in the room's header.
        const QStringList captions = LabelBitChecks(Doc().CurrentRoom().Header.Region, page.Kind);
        BitBoxes* boxes = bits_.emplace_back(new BitBoxes(page.Boxes, BitBoxes::OfByte(captions)));
        boxes->SetValue(entry.*page.Value);
        pages->AddPage(page.Title, Column({boxes}));
    }
    a_blend_ = new BlendList("ACombo1", ABlendItems(), entry.ABlend);
    b_blend_ = new BlendList("BCombo1", BBlendItems(), entry.BBlend);
    pages->AddPage("A/B", Column({Grid({{"A", a_blend_}, {"B", b_blend_}}), Stretch()}));
    return pages;
}

void FX1_1::RememberChanges() {
    // This begins with a default entry and not with the room's, so a field that is not copied
    // below would lose its value.
    FX1Entry entry;
    // The index pairs box and field: words_[2] was made for "Surface New" and is stored in
    // SurfaceNew. In the same way bits_[1] goes to PaletteFXBits.
    for (std::size_t i = 0; i < words_.size(); ++i) entry.*kWords[i].Value = words_[i]->Value();
    for (std::size_t i = 0; i < bits_.size(); ++i) entry.*kBitPages[i].Value = bits_[i]->Value();
    entry.SurfaceDelay = delay_->Value();
    entry.Layer3Type = layer3_type_->Value();
    entry.ABlend = a_blend_->Value();
    entry.BBlend = b_blend_->Value();
    entry.PaletteBlend = palette_blend_->Value();
    // The entry is replaced in a single edit after all the controls have been read.
    Doc().EditRoom([&](Room& room) { room.CurrentFX1 = entry; });
    accept();
}

}  // namespace telvo
