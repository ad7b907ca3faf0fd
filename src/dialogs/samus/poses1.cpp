/*
 * Edits the properties of a pose and the list of controller transitions its pointer leads to.
 * Choosing a pose loads its record and pointer; a new pointer reloads the list, and with it the
 * first entry. The two halves are saved by separate buttons. What is saved goes to the pose last
 * loaded, so its number, the list and the boxes must stay in step.
 */
#include "dialogs/samus/poses1.h"

#include "base/error.h"
#include "base/hex.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {

Poses1::Poses1(Document& document, QWidget* parent)
    : Dialog(document, "Poses1", "Poses", parent),
      poses_(MakeList("PosesList1", PoseNames())),
      entries_(MakeList("TransitionsFound1")) {
    SetContents(Column({poses_, MakeProperties(), MakeTransitions()}));
    setTabOrder(poses_, movement_);
    LoadPose(0);

    // The list has already moved when this runs. Setting it to pose_ afterwards returns it to the
    // old pose if the load failed.
    connect(poses_, &QComboBox::activated, this, [this](int pose) {
        Run([&] { LoadPose(pose); });
        poses_->setCurrentIndex(pose_);
    });
    // textEdited is emitted for typing but not for setText, so LoadPose has to call
    // LoadTransitions itself.
    On(pointer_, &QLineEdit::textEdited, [this] { LoadTransitions(); });
    On(entries_, &QComboBox::activated, [this] { LoadEntry(); });
}

QWidget* Poses1::MakeProperties() {
    // Each box is entered in properties_, through which LoadPose and SaveProperties reach it.
    // Movement has a list instead and is handled apart in both.
    const auto box = [this](PoseProperty property) {
        return properties_[property] = new DigitsBox(ElementName("PosePropertyText1", property), 2);
    };
    movement_->AddIndexed(MovementNames());
    QGridLayout* grid = Grid({
        {"Movement"},
        {"Facing", box(kPoseFacing), Stretch(), "Vertical offset", box(kPoseVerticalOffset)},
        {"Default Pose", box(kPoseDefault), Stretch(), "Vertical radius", box(kPoseVerticalRadius)},
        {"Fire to", box(kPoseFiringDirection), Stretch(), "-unused-", box(kPoseFirstUnused),
         box(kPoseSecondUnused)},
    });
    grid->addWidget(movement_, 0, 1, 1, 6);
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(6, 1);
    grid->addWidget(CommandButton("Command1", "Save Pose Properties", [this] { SaveProperties(); }), 3, 6,
                    Qt::AlignRight);
    return Group("Poses Properties", grid);
}

QWidget* Poses1::MakeTransitions() {
    entries_->setMinimumContentsLength(3);
    QBoxLayout* list =
        Row({"Transition Pointer", pointer_, Stretch(), "Transitions Found", entries_, Stretch(),
             CommandButton("Command2", "Save Controller", [this] { SaveController(); })});
    return Group("Poses Transitions (Controller Input)", Column({list, entry_}));
}

void Poses1::LoadPose(int pose) {
    const RomImage image = Rom().Read();
    const QString pointer = Hex(image.Word(TransitionPointerOffset(pose)));
    const auto record = image.Read<PoseRecord>(PoseRecordOffset(pose));
    // Set only after the reads above, so a failed read leaves the former pose in charge.
    pose_ = pose;
    for (const auto& [property, box] : properties_) box->SetValue(record[property]);
    movement_->SetValue(record[kPoseMovement]);
    // Among poses that share a list, the entry being edited stays.
    if (pointer == pointer_->text()) return;
    pointer_->setText(pointer);
    LoadTransitions();
}

// Empties and disables the editor before counting, so a bad pointer or an empty list leaves no old
// entry to be saved.
void Poses1::LoadTransitions() {
    entries_->clear();
    entry_->SetTransition({});
    entry_->setEnabled(false);
    const int count = CountTransitions(Rom().Read(), ListPointer());
    for (int entry = 0; entry < count; ++entry) entries_->addItem(QString::number(entry));
    if (count > 0) LoadEntry();
}

void Poses1::LoadEntry() {
    // Should the read fail, the last entry's keys must not be saved over this one.
    const int entry = entries_->currentIndex();
    entries_->setCurrentIndex(-1);
    entry_->SetTransition(Rom().Read().Read<PoseTransition>(TransitionOffset(ListPointer(), entry)));
    entry_->setEnabled(true);
    entries_->setCurrentIndex(entry);
}

void Poses1::SaveProperties() {
    PoseRecord record{};
    for (const auto& [property, box] : properties_) record[property] = std::uint8_t(box->Value());
    record[kPoseMovement] = std::uint8_t(movement_->Value());
    Rom().Edit([&](RomImage& image) { image.Write(PoseRecordOffset(pose_), record); });
}

void Poses1::SaveController() {
    // Takes the digits as typed, without the padding of ListPointer: 80 previews the list at 8000
    // but is refused here.
    const auto list = std::uint16_t(pointer_->Value());
    if (!PointsIntoRom(list))
        throw Error("The transition pointer must be four hex digits, from 8000 to FFFF.");
    const int entry = entries_->currentIndex();
    Rom().Edit([&](RomImage& image) {
        image.WriteWord(TransitionPointerOffset(pose_), list);
        // Without a selected entry only the pointer is written. An entry belongs to the list, so
        // the change applies to each pose that points there.
        if (entry >= 0) image.Write(TransitionOffset(list, entry), entry_->Transition());
    });
}

// Pads an unfinished pointer with zeros on the right, so the list can follow the typing: 9 reads
// as 9000, 91E as 91E0.
std::uint16_t Poses1::ListPointer() const {
    return std::uint16_t(ParseHex(pointer_->text().leftJustified(4, '0')));
}

}  // namespace telvo
