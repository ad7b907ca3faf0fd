/*
 * Builds a dialog with a type picker, a BTS box and two buttons that both accept; a flag tells the
 * caller which of them was pressed.
 */
#include "editing/make_defaults.h"

#include "editing/block_type_picker.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

TypeNames NamesInDialog() {
    TypeNames names = kBlockTypeNames;
    names[int(BlockType::AirFoolingXRay)] = "Air???";
    names[int(BlockType::HorizontalExtension)] = "Two Wide.";
    names[int(BlockType::VerticalExtension)] = "Two High.";
    return names;
}

}  // namespace

MakeDefaults::MakeDefaults(Document& document, TileDefault offered, QWidget* parent)
    : Dialog(document, "MakeDefaults", "Make Defaults", parent),
      type_(offered.Type),
      bts_(new HexBox("Text1", 2, offered.BTS)) {
    auto* picker = new BlockTypePicker(document.Folder(), "VScroll1a", NamesInDialog());
    // The picker shows a usable type, but `type_` keeps the offered byte until the user picks
    // another, so accepting at once returns it unchanged. Connecting after SetType keeps that call
    // from altering it.
    picker->SetType(offered.UsableType());
    connect(picker, &BlockTypePicker::Chosen, this, [this](BlockType type) { type_ = std::uint8_t(type); });

    auto* keep = CommandButton("Command1", "OK (keep values)", [this] {
        keeps_values_ = true;
        accept();
    });
    auto* normal = CommandButton("Command2", "OK (normal)", [this] { accept(); });

    RemoveCloseBox();
    SetContents(Column(
        {Grid({{MakeLabel("Label1_0", "Property Byte"), MakeLabel("Label1_1", "BTS")}, {picker, bts_}}),
         Row({keep, normal})}));
}

}  // namespace telvo
