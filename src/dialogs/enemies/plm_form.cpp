/*
 * Runs a frameless pop-up that edits one PLM of the current room and the records that belong to
 * its type. Choosing a type goes through `ShowChosenType`, which loads the picture and the notes,
 * and then `LookUpType`, which keeps the type's data in `type_` and shows the panels that apply to
 * it. The two panels have their own save buttons, which write to the ROM at once, while `Apply`
 * changes the room's entry and closes the form. The form also closes when it loses the focus to a
 * window that is not its own, or when its PLM may no longer be there.
 */
#include "dialogs/enemies/plm_form.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "base/hex.h"
#include "dialogs/enemies/notes_box.h"
#include "dialogs/enemies/picture_preview.h"
#include "widgets/controls.h"
#include "widgets/hex_box.h"
#include "widgets/layouts.h"
#include "widgets/value_list.h"

namespace telvo {

PLMForm::PLMForm(Document& document, int plm_index, QRect first_block, QWidget* parent)
    : Dialog(document, "PLMForm", {}, parent), plm_index_(plm_index) {
    const PLMEntry& plm = document.CurrentRoom().PLMPopulation[plm_index];
    const QString folder = document.Folder().File("PLM");

    preview_ = new PicturePreview("PLMPreview", folder, {150, 40});
    type_list_ = MakeList("PLMList", preview_->Entries());
    // The two boxes hold the halves of one word: a parameter of 1234 hex shows as 12 and 34.
    // `Apply` joins them again.
    high_ = new HexBox("HighText1", 2, plm.Parameter >> 8);
    low_ = new HexBox("LowText1", 2, plm.Parameter & 0xFF);
    notes_ = new NotesBox(User(), folder, "PLMQuirks", "Save changes to PLM's text file");
    item_type_ = new HexBox("Text1_2", 2);
    item_value_ = new HexBox("Text1_4", 4);
    item_music_ = new ValueList("Combo1");
    save_item_ = CommandButton("Command2", "Save", [this] { SaveItem(); });
    hits_ = new HexBox("Text1_5", 2);
    LayOut();

    // The list's signal is connected further down, so the first type is shown by a direct call. If
    // the folder has no picture for the type, nothing is selected, and `Apply` then leaves the
    // type alone.
    type_list_->setCurrentIndex(type_list_->findText(PadHex(plm.Type, 4)));
    ShowChosenType();
    PlaceBeside(first_block);
    setAttribute(Qt::WA_DeleteOnClose);

    On(type_list_, &QComboBox::currentIndexChanged, [this] { ShowChosenType(); });
    connect(&document, &Document::RomOpened, this, &PLMForm::reject);
    connect(&document, &Document::RoomLoaded, this, &PLMForm::reject);
    connect(&document, &Document::RoomChanged, this, [this] {
        // The room's list can become shorter while the form is open, and `Apply` would then index
        // past its end.
        if (plm_index_ >= std::ssize(Doc().CurrentRoom().PLMPopulation)) reject();
    });
}

bool PLMForm::event(QEvent* event) {
    // Rejecting hides the form, which can deactivate it as well, so a form that is no longer
    // visible is left alone.
    if (event->type() == QEvent::WindowDeactivate && isVisible() && !LentFocusToOwnWindow()) reject();
    // A message box hands the focus back to the main window, and then there would be none to lose.
    // The box is still on the screen at this moment, so the focus is asked for once it has gone.
    if (event->type() == QEvent::WindowUnblocked) QTimer::singleShot(0, this, &QWidget::activateWindow);
    return Dialog::event(event);
}

void PLMForm::keyPressEvent(QKeyEvent* event) {
    // Keys that the text box does not use come up to the dialog, where Escape would close the form
    // and lose the notes being typed.
    if (!notes_->IsBeingTypedIn()) Dialog::keyPressEvent(event);
}

void PLMForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    // A rectangle's outline is drawn one pixel beyond its width and height, so without the
    // adjustment the right and bottom edges would fall outside the form.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PLMForm::LayOut() {
    setWindowFlag(Qt::FramelessWindowHint);
    SetBackColor(this, QColor(255, 255, 215));
    type_list_->setMaxVisibleItems(20);
    type_list_->setStyleSheet("combobox-popup: 0");  // Else the list ignores that limit.
    item_music_->setToolTip("Index");

    QPushButton* apply = CommandButton("PLMCommandButton_1", "Apply", [this] { Apply(); });
    QPushButton* cancel = CommandButton("PLMCommandButton_0", "Cancel", [this] { reject(); });
    apply->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    for (QPushButton* button : {apply, cancel})
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    item_panel_ = Group(
        {},
        Column({Grid({{"Type:", item_type_}, {"Value:", item_value_}, {"Music:", item_music_}}), save_item_}),
        "Frame1_1");
    door_cap_panel_ = Group(
        {},
        Column({Row({"Hits to Open:", hits_}), CommandButton("Command3", "Save", [this] { SaveDoorCap(); })}),
        "Frame1_0");
    notes_frame_ = Group({}, Row({notes_}), "Frame2");
    notes_frame_->setFixedSize(280, 204);

    QLayout* entry = Grid({{Stretch(), MakeLabel("Label1_1", "High"), MakeLabel("Label1_0", "Low")},
                           {type_list_, high_, low_}});
    SetContents(Grid(
        {{entry, Row({apply, cancel})}, {Column({preview_, item_panel_, door_cap_panel_}), notes_frame_}}));
}

void PLMForm::PlaceBeside(QRect block) {
    // No screen is found when the middle of the block lies outside all of them, and the form's own
    // screen is used then.
    const QScreen* under_block = QApplication::screenAt(block.center());
    const QRect room = (under_block ? under_block : screen())->availableGeometry();
    // The form has not been shown yet, so the layout must be worked out now for `size()` to take
    // in the contents.
    layout()->activate();

    // The form goes right of the block, with the tops level. Where it would cross the right edge
    // of the screen it moves to the block's left, and where it would cross the bottom its lower
    // edge is lined up with the block's. The limits on the left and top come last, so they win on
    // a screen that is too small.
    QRect place(block.topRight() + QPoint(1, 0), size());
    if (place.right() > room.right()) place.moveRight(block.left() - 1);
    if (place.bottom() > room.bottom()) place.moveBottom(block.bottom());
    move(std::max(place.left(), room.left()), std::max(place.top(), room.top()));
}

bool PLMForm::LentFocusToOwnWindow() const {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return true;
    // Some platforms activate the window of a drop-down list.
    return findChildren<QWidget*>().contains(QApplication::activeWindow());
}

void PLMForm::ShowChosenType() {
    // Both panels are hidden first, because `LookUpType` only shows them. An entry that is no id
    // thus leaves no save button in reach that would act on the `type_` of an earlier choice.
    item_panel_->hide();
    door_cap_panel_->hide();
    notes_frame_->setTitle({});
    const QString entry = type_list_->currentText();
    if (entry.isEmpty()) return;

    preview_->ShowEntry(entry);
    notes_->LoadNotes(entry);
    if (IsObjectId(entry)) LookUpType(ParseHex(entry));
}

void PLMForm::LookUpType(std::uint16_t type) {
    type_ = ReadPlmType(Rom().Read(), type);
    notes_frame_->setTitle(Hex(type_.SetupOffset) + " | " + Hex(type_.InstructionListOffset));
    if (type_.DoorCapHits) {
        hits_->SetValue(*type_.DoorCapHits);
        door_cap_panel_->show();
    }
    if (type_.Item) {
        item_type_->SetValue(type_.Item->Type);
        item_value_->SetValue(type_.Item->Value);
        item_music_->clear();
        item_music_->AddNumbered({"00=none", "01=start", "02=item", "FF=drum"});
        item_music_->SetValue(type_.Item->Music);
        // The values are still shown for a type that does not own its item record, but they cannot
        // be saved from here.
        save_item_->setEnabled(type_.OwnsItemRecord());
        item_panel_->show();
    }
}

void PLMForm::SaveItem() {
    // The panel with this button is shown only when `type_.Item` has a value. Starting from a copy
    // keeps whatever else the record holds as it was read.
    ItemPlmRecord item = *type_.Item;
    item.Music = item_music_->Value();
    item.Type = item_type_->Value();
    item.Value = item_value_->Value();
    Rom().Edit([&](RomImage& image) { WriteItemPlmRecord(image, item); });
}

void PLMForm::SaveDoorCap() {
    Rom().Edit([this](RomImage& image) { WriteDoorCapHits(image, type_, hits_->Value()); });
}

void PLMForm::Apply() {
    Doc().EditRoom([this](Room& room) {
        PLMEntry& plm = room.PLMPopulation[plm_index_];
        // An entry that is no id, such as "UNKNOWN", cannot be stored as a type, so the PLM keeps
        // the one it has and only its parameter changes.
        if (const QString entry = type_list_->currentText(); IsObjectId(entry)) plm.Type = ParseHex(entry);
        plm.Parameter = high_->Value() << 8 | low_->Value();
    });
    accept();
}

}  // namespace telvo
