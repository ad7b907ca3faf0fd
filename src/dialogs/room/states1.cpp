/*
 * Builds the window from the condition of the open state: the list offers the codes that may
 * replace the present one, and the chosen code decides which page lies in front. The boss boxes
 * and the event list both hold the argument, and the code tells which of them counts. Nothing
 * reaches the room record until OK, when code and argument are written together.
 */
#include "dialogs/room/states1.h"

#include "base/hex.h"
#include "dialogs/room/required_room.h"
#include "game/bit_captions.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

// Used as indices into the page stack, so the order must match that of the addWidget calls in the
// constructor.
enum Page { kBossPage, kEventPage, kItemPage, kDoorPage, kStandardPage };

// An event's position is its number. The 22 names cover 0 to 15 hex, and the loop fills up to FF
// with entries such as "(16?)", so each byte value has one.
QStringList EventNames() {
    QStringList names = {"Zebes is awake",
                         "Big Metroid ate hopper?",
                         "Mother Brain's glass",
                         "Zebetite 1",
                         "Zebetite 2",
                         "Zebetite 3",
                         "Phantoon Statue grey",
                         "Ridley Statue grey",
                         "Draygon Statue grey",
                         "Kraid Statue grey",
                         "Path to Tourian open",
                         "Glass tube broken",
                         "Chozo has lowered lava",
                         "Shaktool cleared a path",
                         "Zebes Timebomb set",
                         "Dachola and Etecoons saved",
                         "1st Metroid Hall cleared",
                         "1st Metroid Shaft cleared",
                         "2nd Metroid Hall cleared",
                         "2nd Metroid Shaft cleared",
                         "(?)",
                         "Outran Speed Booster lavaquake"};
    while (names.size() <= 0xFF) names << "(" + PadHex(names.size(), 2) + "?)";
    return names;
}

// The index only numbers the frame's control name; the last page has 9 there but lies at position
// 4 of the stack.
QWidget* MakePage(int index, const QString& title, const LayoutItem& contents = "No values to change") {
    return Group(title, Column({contents, Stretch()}), ElementName("Frame1", index));
}

}  // namespace

States1::States1(Document& document, QWidget* parent) : Dialog(document, "States1", "State Header", parent) {
    pages_->addWidget(MakePage(0, "Boss State", bosses_));
    pages_->addWidget(MakePage(1, "Event State", events_));
    pages_->addWidget(MakePage(2, "Item State"));
    pages_->addWidget(MakePage(3, "Door State"));
    pages_->addWidget(MakePage(9, "Standard State"));
    codes_->setToolTip("Alternate Rooms");
    events_->AddIndexed(EventNames());
    RemoveCloseBox();
    SetContents(
        Column({codes_, pages_, Row({Stretch(), CommandButton("Command1", "OK", [this] { Keep(); })})}));

    const StateCondition condition = RequiredRoom(document, LoadStage::Records).Condition;
    for (const TestCode code : InterchangeableCodes(condition.Code)) {
        codes_->AddValue(int(code), TestCodeText(code));
    }
    if (codes_->count() == 0) throw Error("Unknown Code String");
    codes_->SetValue(int(condition.Code));
    // Both editors start with the loaded argument, so a switch of code begins from the same
    // number.
    bosses_->SetValue(condition.Argument);
    events_->SetValue(condition.Argument);
    ShowPageOfCode();
    connect(codes_, &QComboBox::currentIndexChanged, this, &States1::ShowPageOfCode);
}

void States1::ShowPageOfCode() {
    const bool tests_bosses = ChosenCode() == TestCode::Bosses;
    const int area = Doc().CurrentRoom().Header.Region;
    bosses_->SetCaptions(tests_bosses ? LabelBitChecks(area, BitKind::Bosses) : QStringList());
    pages_->setCurrentIndex(tests_bosses                       ? kBossPage
                            : ChosenCode() == TestCode::Events ? kEventPage
                                                               : kStandardPage);
}

// For a code other than Bosses the argument comes from the event list, even when the page in front
// shows no value.
void States1::Keep() {
    Doc().EditRoom([this](Room& room) {
        room.Condition.Code = ChosenCode();
        room.Condition.Argument = ChosenCode() == TestCode::Bosses ? bosses_->Value() : events_->Value();
    });
    accept();
}

}  // namespace telvo
