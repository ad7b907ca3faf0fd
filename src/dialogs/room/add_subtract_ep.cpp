/*
 * Two scroll bars choose new lengths for the open room's enemy and PLM lists. The constructor
 * seeds each bar from the current list, and the counter remembers the position where it began. On
 * saving, that start tells a moved bar from an untouched one, so a count goes to SyncObjectBoxes
 * only when it was changed. Every refusal comes before the room is edited and leaves the dialog
 * open with the bars as they are.
 */
#include "dialogs/room/add_subtract_ep.h"

#include <algorithm>

#include "base/hex.h"
#include "dialogs/room/required_room.h"
#include "room/object_counts.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

// The upper end of both bars; a longer list starts with its bar at this end.
constexpr int kMostObjects = 50;

}  // namespace

AddSubtractEP::AddSubtractEP(Document& document, QWidget* parent)
    : Dialog(document, "AddSubtractEP", "Enemy/PLM (+/-)", parent) {
    const Room& room = RequiredRoom(document, LoadStage::Whole);
    QBoxLayout* counters = Column({});
    enemies_ = AddCounter(counters, 0, "Enemies", room.EnemyPopulation.size());
    plms_ = AddCounter(counters, 1, "PLMs", room.PLMPopulation.size());

    QLabel* warning = MakeNote("Label2",
                               "Warning:\n\nMinor fixes since version 1.32, but still not recommended unless "
                               "you're sure of what you're doing.",
                               300);
    SetContents(
        Column({Group({}, counters), warning,
                Row({Stretch(), CommandButton("Command1", "Save Changes", [this] { SaveChanges(); })})}));
}

// With 60 enemies the bar and Start both stand at 50, so an untouched bar gives nothing rather
// than a request for 50. A bar that is moved and then put back also gives nothing.
std::optional<int> AddSubtractEP::Counter::NewCount() const {
    return Bar->value() == Start ? std::nullopt : std::optional(Bar->value());
}

AddSubtractEP::Counter AddSubtractEP::AddCounter(QLayout* layout, int index, const QString& objects,
                                                 std::size_t count) {
    QLabel* label = MakeLabel(ElementName("Label1", index));
    QScrollBar* bar = MakeScrollBar(ElementName("HScroll1", index), Qt::Horizontal, kMostObjects);
    // The count is shown in hexadecimal, so 50 objects read as 32.
    const auto show_count = [=](int value) {
        label->setText("# of " + objects + " in room (" + PadHex(value, 2) + ")");
    };
    connect(bar, &QScrollBar::valueChanged, label, show_count);
    bar->setValue(std::min(int(count), kMostObjects));
    // setValue signals nothing when the value stays the same, as with an empty list on a bar at
    // zero, so the first caption is set by hand.
    show_count(bar->value());
    layout->addWidget(label);
    layout->addWidget(bar);
    // Start is read back from the bar, after the limit was applied, and not taken from count.
    return {bar, bar->value()};
}

void AddSubtractEP::SaveChanges() {
    if (!User().AskYesNo("If adding data to the ROM, you better know enough to move the data to a spot where "
                         "it won't overwrite things.  Continue?")) {
        return;
    }
    const ObjectCounts counts = {enemies_.NewCount(), plms_.NewCount()};
    // An optional without a value never equals 0, so a list that was empty from the start and left
    // alone passes this test.
    if (counts.Enemies == 0) {
        return User().Tell("Don't set # of Enemies to 0 here.  Change the pointer instead.", "Oops.",
                           Icon::Critical);
    }
    // Save Room writes a list only where a pointer leads, so entries without one would be lost.
    const StateRecord& state = Doc().CurrentRoom().CurrentState;
    if (counts.Enemies.value_or(0) > 0 && state.EnemyPopulationPointer == 0) {
        return User().Tell(
            "This state has no enemy population, so the enemies could not be saved.  "
            "Give it an Enemy Population pointer first.",
            "Oops.", Icon::Critical);
    }
    if (counts.PLMs.value_or(0) > 0 && state.PLMPointer == 0) {
        return User().Tell(
            "This state has no PLM list, so the PLMs could not be saved.  Give it a PLM pointer first.",
            "Oops.", Icon::Critical);
    }
    Doc().EditRoom([&](Room& room) { SyncObjectBoxes(room, counts); });
    // Unlike enemies, zero PLMs are accepted: the edit is already made and this is just advice
    // before the dialog closes.
    if (counts.PLMs == 0) {
        User().Tell(
            "You've set # of PLM's to 0.\nThis will work, but you really should just change the pointer instead.",
            "Zero PLM's.", Icon::Information);
    }
    accept();
}

}  // namespace telvo
