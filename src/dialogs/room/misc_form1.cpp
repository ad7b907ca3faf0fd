/*
 * Shows one small page with save and cancel buttons, or a bare hex box that closes itself after
 * two digits. The mode given to the constructor decides: BuildPage gets its page from MakePage,
 * while QuickBTS has no buttons and is reached through AskForBTS. A page hands its values to the
 * document when saved; the QuickBTS box leaves its number in value_ for the caller to fetch.
 */
#include "dialogs/room/misc_form1.h"

#include "dialogs/room/layer2_scroll_page.h"
#include "dialogs/room/required_room.h"
#include "dialogs/room/srm_folder_page.h"
#include "dialogs/room/test_room_page.h"
#include "widgets/controls.h"
#include "widgets/hex_box.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

/// For each mode.
constexpr const char* kTitles[] = {"Layer 2 Scrolling", "Test Room Options", "Tile BTS and Properties",
                                   "SRM Directory", ""};

// For Layer2Scrolling, RequiredRoom throws if the room's records are not loaded, which ends the
// construction of the window.
MiscPage* MakePage(Document& document, MiscFormMode mode) {
    switch (mode) {
        case MiscFormMode::Layer2Scrolling:
            return new Layer2ScrollPage(RequiredRoom(document, LoadStage::Records).CurrentState.Layer2Scroll);
        case MiscFormMode::TestRoomOptions:
            return new TestRoomPage(document.StoredSettings().LoadTestRoomOptions());
        case MiscFormMode::SrmDirectory:
            return new SrmFolderPage(document.Preferences().SrmFolder);
        default:
            document.User().Tell("BRICK ROAD");
            return new MiscPage;
    }
}

}  // namespace

// The mode is used as an index into kTitles, so the titles must stand in the order of
// MiscFormMode.
MiscForm1::MiscForm1(Document& document, MiscFormMode mode, std::optional<int> digit, QWidget* parent)
    : Dialog(document, "MiscForm1", kTitles[int(mode)], parent) {
    if (mode == MiscFormMode::QuickBTS) {
        BuildQuickBTS(digit);
    } else {
        BuildPage(mode);
    }
}

void MiscForm1::BuildPage(MiscFormMode mode) {
    MiscPage* page = MakePage(Doc(), mode);
    page->setObjectName(ElementName("MiscFrame1", int(mode)));
    // The plain MiscPage has no layout, hence the test.
    if (page->layout()) page->layout()->setContentsMargins(0, 0, 0, 4);
    // Gives the whole window the colours of its page, so that the strip with the buttons matches.
    setPalette(page->palette());

    const char* caption = mode == MiscFormMode::Layer2Scrolling ? "Keep Changes" : "Save Changes";
    QPushButton* save = CommandButton(ElementName("MiscSaveCommand1", int(mode)), caption, [this, page] {
        page->Save(Doc());
        accept();
    });
    QPushButton* cancel =
        CommandButton(ElementName("MiscCancelCommand1", int(mode)), "Cancel", [this] { reject(); });
    for (QPushButton* button : {save, cancel})
        button->setToolTip("Changes are not saved until you save your room.");
    SetContents(Column({page, Row({Stretch(), save, cancel})}));
}

// With a digit of 4, the box opens showing 4; typing 2 makes it 42, value_ becomes 0x42 and the
// window closes.
void MiscForm1::BuildQuickBTS(std::optional<int> digit) {
    auto* box = new HexBox("BTSText1", 2);
    box->setText(digit ? QString::number(*digit) : QString());
    // A window that opens selects the text of its box, and the second digit would replace the first.
    connect(box, &QLineEdit::selectionChanged, box, [box] { box->end(false); });
    // textEdited reports typing but not setText, so filling in the first digit does not count as
    // input.
    connect(box, &QLineEdit::textEdited, this, [this, box] {
        if (!box->IsComplete()) return;
        value_ = box->Value();
        accept();
    });
    setWindowFlag(Qt::FramelessWindowHint);
    SetContents(Row({box}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

// exec returns once the box is complete or the window is dismissed. In the second case value_ was
// not set, and the result is empty.
std::optional<BTSValue> AskForBTS(Document& document, std::optional<int> digit, QPoint position,
                                  QWidget* parent) {
    MiscForm1 form(document, MiscFormMode::QuickBTS, digit, parent);
    form.move(position);
    form.exec();
    return form.MiscFormValue();
}

}  // namespace telvo
