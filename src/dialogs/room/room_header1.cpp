/*
 * Shows the header of the open room as a region list and eight hex boxes, and puts the edited
 * header into the room on OK. The table kHeaderFields ties each box to a byte of the record, both
 * when the constructor fills the boxes and when Confirm reads them. Confirm works on a copy, so a
 * refused size leaves the room untouched.
 */
#include "dialogs/room/room_header1.h"

#include <algorithm>
#include <cstdint>

#include "dialogs/room/required_room.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

// The message in Confirm spells this number out, so the two must change together.
constexpr int kMostScreens = 50;

// A row of the window: its box, its label and the header byte behind them. A null Help means that
// the row gets no help button.
struct HeaderField {
    const char* Box;
    const char* Label;
    std::uint8_t RoomHeaderRecord::*Value;
    const char* Help = nullptr;
    const char* ToolTip = "";

    // Width and height are treated apart: they get a one-digit box where that is enough, and
    // Confirm raises them to at least 1.
    bool IsSize() const { return Value == &RoomHeaderRecord::Width || Value == &RoomHeaderRecord::Height; }
};

/// In two columns: first those without help, then those with it.
constexpr int kHeaderRows = 4;
// The position decides the column, and the help buttons are numbered from the fifth row on. A
// field with help must therefore stay in the second half.
constexpr HeaderField kHeaderFields[2 * kHeaderRows] = {
    {"WidthText1", "Width", &RoomHeaderRecord::Width},
    {"HeightText1", "Height", &RoomHeaderRecord::Height},
    {"XText1", "X", &RoomHeaderRecord::MapX},
    {"YText1", "Y", &RoomHeaderRecord::MapY},
    {"UpScrollerText1", "Up scroller", &RoomHeaderRecord::UpScroller,
     "How far a room scrolls up.\nUsually 70.  Not much point in changing."},
    {"DownScrollerText1", "Down scroller", &RoomHeaderRecord::DownScroller,
     "How far a room scrolls down.\nUsually A0.  Not much point in changing."},
    {"RoomIndexText1", "Room Index", &RoomHeaderRecord::RoomIndex,
     "A unique index value to give each room.\nServes absolutely no purpose in the game."},
    {"Unknown4Text1", "Special Graphics Bitflags", &RoomHeaderRecord::SpecialGraphics,
     "Forces special graphic condtions:\n"
     "*00 = Normal Rooms\n"
     "_01 = Boss and mini-boss rooms that overwrite part of the CRE?\n"
     "*02 = Force a refresh of the CRE.  Use in rooms that change/clear the CRE (01/05).\n"
     "_05 = Special rooms that wipe out the CRE.  Used in Ceres shaft, Ceres Ridley, and Kraid's Room.",
     "Refreshes graphic set methods?"},
};

}  // namespace

RoomHeader1::RoomHeader1(Document& document, QWidget* parent)
    : Dialog(document, "RoomHeader1", "Room Header", parent) {
    // Throws when the room's records are not loaded, so the window does not open on an empty
    // header.
    const RoomHeaderRecord& header = RequiredRoom(document, LoadStage::Records).Header;
    region_ = new ValueList("RegionCombo1");
    region_->AddIndexed({kAreaNames.begin(), kAreaNames.end()});
    region_->SetValue(header.Region);

    std::vector<LayoutItems> columns[2];
    for (int i = 0; i < std::ssize(kHeaderFields); ++i) {
        const HeaderField& field = kHeaderFields[i];
        const int value = header.*field.Value;
        // A stored size that one digit cannot show gets two.
        auto* box = boxes_.emplace_back(new HexBox(field.Box, field.IsSize() && value <= 0xF ? 1 : 2, value));
        box->setToolTip(field.ToolTip);
        LayoutItems row = {MakeLabel(ElementName("Label2", i), field.Label), box};
        if (field.Help) {
            // The handler keeps a reference to the field. That holds because the table is static
            // and outlives the button.
            QPushButton* help =
                CommandButton(ElementName("HelpCommand1", i - kHeaderRows), "?",
                              [this, &field] { User().Tell(field.Help, field.Label, Icon::Information); });
            help->setFixedWidth(24);
            // Keeps the help buttons out of the Tab order, so Tab goes from box to box.
            help->setFocusPolicy(Qt::ClickFocus);
            row.push_back(help);
        }
        // Rows 0 to 3 give 0, the left column; rows 4 to 7 give 1, the right one.
        columns[i / kHeaderRows].push_back(row);
    }

    QLabel* title = MakeLabel("Label1", "Room Header");
    SetBold(title);
    RemoveCloseBox();
    SetContents(Column({Row({title, Stretch(), region_}),
                        Row({Group({}, Grid(columns[0])), Group({}, Grid(columns[1]))}),
                        Row({Stretch(), CommandButton("Command1", "OK", [this] { Confirm(); })})}));
}

void RoomHeader1::Confirm() {
    // Starting from the present header keeps whatever the record holds besides the fields shown
    // here.
    RoomHeaderRecord header = Doc().CurrentRoom().Header;
    header.Region = region_->Value();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // A size of 0 becomes 1, and the box is updated so that the user sees the value that is
        // used.
        if (kHeaderFields[i].IsSize()) boxes_[i]->SetValue(std::max(boxes_[i]->Value(), 1));
        header.*kHeaderFields[i].Value = boxes_[i]->Value();
    }

    // The bytes are multiplied as int, so a large size cannot wrap around and slip under the
    // limit. A room of 10 by 5 is 50 screens and passes; 9 by 6 is 54 and is refused with the
    // window still open.
    if (const int screens = header.Width * header.Height; screens > kMostScreens) {
        return User().Tell(QString("Room is %1 screens.\nRoom must be 50 screens or less.").arg(screens),
                           "Room too large");
    }
    // The window closes first, so it is out of the way when ConfirmHeaderChange runs. The edit
    // comes before that call, which thus finds the new header in the room.
    accept();
    Doc().EditRoom([&](Room& room) { room.Header = header; });
    Doc().ConfirmHeaderChange();
}

}  // namespace telvo
