/*
 * Lists the states of the open room and opens the one chosen. The list is rebuilt at every
 * RoomChanged, with one row per state in the order of States, so a row number is also an index
 * into States.
 */
#include "shell/state_chooser.h"

#include "widgets/controls.h"

namespace telvo {

StateChooser::StateChooser(Document& document, QWidget* parent)
    : BrowserList("TestCodeList1", 187, parent), document_(document) {
    SetBackColor(this, QColor(0, 255, 0));
    SetTextColor(this, Qt::black);
    SetBold(this);

    ShowStates();
    connect(&document, &Document::RoomChanged, this, &StateChooser::ShowStates);
    connect(this, &QComboBox::activated, this, &StateChooser::Open);
}

void StateChooser::Open(int index) {
    const StateChoice choice = document_.CurrentRoom().States[index].Choice;
    // If the state does not open, rebuilding the list selects the current one again.
    if (!RunCommand(document_.User(), [&] { document_.OpenState(choice); })) ShowStates();
}

void StateChooser::ShowStates() {
    const Room& room = document_.CurrentRoom();
    clear();
    for (const StateListEntry& state : room.States) addItem(state.Choice.Text());
    setCurrentIndex(findText(room.Choice.Text()));
    // Disabled, and empty, until the first room is opened.
    setEnabled(room.Id != 0);
}

}  // namespace telvo
