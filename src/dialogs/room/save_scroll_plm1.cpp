/*
 * Writes the scroll changes made in the open room to a place in the scroll PLM bank that the user
 * types or has searched for. The change list is made once, when the window opens, and its length
 * serves for the text, the search and the check before writing. Save and Cancel both end in
 * Finish, which offers to put the room's scroll values back and then closes the window.
 */
#include "dialogs/room/save_scroll_plm1.h"

#include "base/hex.h"
#include "dialogs/room/bank_label.h"
#include "game/scroll_plm.h"
#include "rom/bank_check.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

// %1 becomes the bank and %2 the length of the change list, both in hex.
constexpr char kExplanation[] =
    "All Scroll PLM's are stored in Bank $%1($8F by default).\n"
    "Your scroll changing data is %2 bytes long.\n\n"
    "If you know what you're doing, you may manually enter in an offset to save your Scroll changes to. "
    "Make sure to account for your header, if your rom has one. Again, know what you're doing. "
    "TELVO doesn't care if you overwrite things!\n\n"
    "If you trust TELVO, you can have TELVO locate a section of free space in the bank for you. "
    "TELVO will find a chunk of FF's in the bank. Usually, this is blank space. If you're planning on adding "
    "to certain sections of the ROM though, keep in mind that TELVO doesn't know your future plans.";

}  // namespace

// The list compares nothing later on: edits to the room after this point do not reach the bytes
// that Save writes.
SaveScrollPLM1::SaveScrollPLM1(Document& document, QWidget* parent)
    : Dialog(document, "SaveScrollPLM1", "Save Scroll PLM", parent),
      bank_(document.Features().ScrollPLMBank),
      changes_(ScrollChangeList(document.CurrentRoom())) {
    auto* bank = new BankLabel("Label2", "$20B60", Icon::None, User());
    bank->SetBank(bank_);
    QPushButton* find =
        CommandButton("Command1", "Have TELVO Find Blank Space For Me", [this] { ProposeAddress(); });
    QPushButton* save = CommandButton("Command2", "Save", [this] { Save(); });
    QPushButton* cancel = CommandButton("Command3", "Cancel", [this] {
        Finish("Reset scroll values of this room to their original values?", Rejected);
    });
    RemoveCloseBox();
    SetContents(
        Column({MakeNote("Label1", QString(kExplanation).arg(Hex(bank_), PadHex(changes_.size(), 2)), 420),
                Group({}, Row({bank, address_, Stretch(), find})), Row({Stretch(), save, cancel})}));
}

// Only fills in the address box; writing is left to Save. When no gap is long enough, the box
// keeps its old content.
void SaveScrollPLM1::ProposeAddress() {
    const auto address = FindBlankSpace(Rom().Read(), bank_, int(changes_.size()));
    if (!address) return User().Tell("TELVO was unable to find enough blank space in the bank.", "Oh well.");
    address_->SetValue(*address);
}

void SaveScrollPLM1::Save() {
    Rom().RefuseIfHeaderInDoubt();
    const PcOffset offset = SnesToPc(bank_, address_->Value());
    // Converts the offset back, so that the box shows the address that the write will really use.
    address_->SetValue(PcToSnes(offset).Address);
    // Its result is not used, so it can stop the save only by throwing. It stands before the
    // question so that the user is not asked about a place that was refused.
    CheckFitsBank(Rom().Read(), offset, int(changes_.size()), "scroll changing data");
    if (!User().AskYesNo("About to write scroll changing data at $" + Hex(offset) +
                             ".\nYou need to document this offset, if you haven't already!\n\nAre you sure?",
                         "Really save scroll changing data?")) {
        // Saying no writes nothing and keeps the window open, so another address can be tried.
        return;
    }
    Rom().Edit([&](RomImage& image) { image.WriteBytes(offset, changes_); });
    Finish("Reset scroll values of this room to their original values so you can continue editing the room?",
           Accepted);
}

// Closes the window whatever the answer is. After a save, resetting the room does not touch the
// bytes just written, because they came from changes_ and not from the room.
void SaveScrollPLM1::Finish(const QString& question, DialogCode result) {
    if (User().AskYesNo(question, "Reset scroll values?")) {
        Doc().EditRoom([](Room& room) { room.ScrollValues = room.LoadedScrollValues; });
    }
    done(result);
}

}  // namespace telvo
