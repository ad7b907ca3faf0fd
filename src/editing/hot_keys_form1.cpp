/*
 * Builds the dialog that lists the hot keys in groups, beside a label that explains the one
 * clicked. The tables are text only: clicking a key's button shows its description and does not
 * carry out its function. `KeyRows` turns each table entry into a row, so a new entry needs no
 * further code here. What the keys do is decided elsewhere, for many of them in `RoomHotKeys`, so
 * a change there has to be repeated in these texts by hand.
 */
#include "editing/hot_keys_form1.h"

#include <span>

#include <QScrollArea>

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

struct HotKey {
    // The numbers follow no order, but none occurs twice in the three tables. A new entry needs an
    // unused one, because the button's object name is made from it.
    int Box;  ///< Its element of `Text1`.
    const char* Keys;
    const char* Name;
    const char* Description;
};

constexpr HotKey kGeneralKeys[] = {
    {13, "Shift + \nPrintScr", "Snapshot",
     "Takes a snapshot of either the current room or the current map, depending on which editor is in "
     "use.\n\nNote: Will also work in the scroll editor."},
    {3, "[Arrow Keys]", "Flip a tile",
     "Flips a tile in the specified direction\n\nWorks wherever TELVO edits tiles: the room, the area "
     "maps, the backgrounds and layer 3."},
};

// E has two entries because `RoomHotKeys::EnterDoorOrTestRoom` does one of two things, depending
// on whether the cursor is on a door block. [Ctrl] and [F1] to [F6] have no case of their own in
// `HandleHotKey`.
constexpr HotKey kLevelEditorKeys[] = {
    {22, "A", "ASM-worthy tiles",
     "Information about individual tiles that may prove useful to people who do their own ASM."},
    {0, "C", "Clone a door",
     "\"Cloning\" a door will set up properties for an imaginary door that would make Samus enter the room "
     "where you are clicking.\n\nThese values can then be used on existing doors in the Door Editor.\n\n"
     "Mouse must be held on the edge of a game screen."},
    {1, "D", "Door editor", "Opens the Door Editor if you're on a door tile."},
    {2, "E or [Enter]", "Enter a door/room", "LEVEL EDITOR:\nEnters whatever door tile the mouse is over."},
    {16, "E or [Enter]", "Test Room",
     "If your cursor isn't over a door tile, this opens your emulator to the current room. Your cursor in "
     "the level editor will determine where Samus starts.\n\nYou don't need to save before testing the ROM, "
     "as TELVO will make a temporary file with all your changes."},
    {4, "=", "Copy Properties",
     "Copies the current tile properties into the tile the mouse is over, without changing the graphics of "
     "the tile.\n\nUseful for setting lots of tiles to \"Air\" or \"Solid\""},
    {5, "L", "Load Station Door",
     "Load Stations must use data from a door leading into the room they use.  By pressing \"L\" over a "
     "door tile, you will open the Load Station form and have the option to use this door's data with a "
     "loading point.\n\nNote: The door *leads to* the room the load point will use."},
    {20, "M", "Metroid Pet", "Cycles through your metroid's behavior modes."},
    {18, "[Ctrl]", "Liquid Surface",
     "Holding [Ctrl] will allow you to view/edit the starting surface of FX1 Liquids for the room, assuming "
     "a valid liquid is found."},
    {8, "[F1]", "Toggle Layer 1", "Show/hide Layer 1. This is usually the foreground of your level."},
    {9, "[F2]", "Toggle Layer 2",
     "Show/hide Layer 2. This is usually the background of your level.\n\nYou will only see your background "
     "in TELVO if you made a custom background."},
    {10, "[F3]", "Toggle BTS",
     "Show/hide BTS. This includes slopes and special tiles such as super missile blocks."},
    {11, "[F4]", "Toggle PLM", "Show/hide PLM's."},
    {12, "[F5]", "Toggle Enemies", "Show/hide Enemies."},
    {17, "[F6]", "Show All",
     "Show Layer 1, Layer 2, BTS, Enemies, and PLM's.\nConsider this to be your 'panic button'."},
    {14, "[Pg Up]", "Brighten", "Brighten the level editor, if possible"},
    {15, "[Pg Down]", "Darken", "Darken the level editor, if possible"},
    {21, "0-9 or #", "Type BTS Values",
     "Bring up a small text box to quickly enter a BTS value for the tile your cursor is over.\n0-9 will "
     "bring up the box with the appropriate number already in the box, so you only have to type the second "
     "value to be done.\n# brings up an empty box, so you have to type in both characters."},
};

// M and E are also in the level editor's table with other meanings. Only the group's header tells
// the user which one applies.
constexpr HotKey kMapEditorKeys[] = {
    {7, "M", "Move Room", "Move the selected room to the co-ordinates the mouse is pointing at."},
    {19, "E or [Enter]", "Enter a room", "Enters whatever room the mouse is over."},
};

struct KeyGroup {
    const char* Title;
    // A view of a table, not a copy, which lets tables of different lengths share one array. The
    // tables must live as long as the program does.
    std::span<const HotKey> Keys;
};

// The groups appear from top to bottom in this order.
constexpr KeyGroup kKeyGroups[] = {
    {"General Keys", kGeneralKeys},
    {"Level Editor Keys", kLevelEditorKeys},
    {"Map Editor Keys", kMapEditorKeys},
};

// The height also serves for the list of keys, so that both halves of the dialog match. The width
// is also passed on when the label is made.
constexpr QSize kDescriptionSize(281, 345);
constexpr int kFontSize = 14;
constexpr int kSmallFontSize = 11;

QLabel* GroupHeader(const QString& title) {
    QLabel* header = MakeLabel({}, title);
    header->setAlignment(Qt::AlignCenter);
    header->setFrameShape(QFrame::Box);
    header->setMargin(3);
    SetBackColor(header, QColor(255, 192, 192));
    SetBold(header);
    return header;
}

QWidget* KeyRows(QLabel* description) {
    QGridLayout* rows = Grid({});
    for (const KeyGroup& group : kKeyGroups) {
        // `rowCount()` is the index just below the last row, so each header is appended there. It
        // spans the column of names and the column of buttons.
        rows->addWidget(GroupHeader(group.Title), rows->rowCount(), 0, 1, 2);
        for (const HotKey& key : group.Keys) {
            QPushButton* box = MakeButton(ElementName("Text1", key.Box), key.Keys);
            SetBackColor(box, Qt::white);
            // Its two lines take the height of one.
            if (QString(key.Keys).contains('\n')) box->setFont(FixedFont(kSmallFontSize));
            // Comes after the small font, since `setFont` replaces the widget's own font as a
            // whole.
            SetBold(box);
            // `key` refers to an element of a constant table, not to a copy in the loop, so the
            // reference stays valid after this function returns. Naming the label as context ends
            // the connection when the label is destroyed.
            QObject::connect(box, &QPushButton::clicked, description,
                             [description, &key] { description->setText(key.Description); });
            // Read once for both widgets. The first `addWidget` raises the count, so a second call
            // would put the button one row below its name.
            const int row = rows->rowCount();
            rows->addWidget(MakeLabel({}, key.Name), row, 0, Qt::AlignRight);
            rows->addWidget(box, row, 1);
        }
    }
    QWidget* frame = Panel(rows, "HotKeyFrame1");
    rows->setContentsMargins(0, 0, 4, 0);
    return frame;
}

}  // namespace

HotKeysForm1::HotKeysForm1(Document& document, QWidget* parent)
    : Dialog(document, "HotKeysForm1", "Hot Keys", parent) {
    SetBackColor(this, QColor(224, 224, 224));
    // Child widgets inherit this font unless they set their own, as a button with a two-line
    // caption does.
    setFont(FixedFont(kFontSize));

    // Made before the list, because `KeyRows` connects every button to it.
    QLabel* description = MakeNote("HotKeyDescriptionLabel1",
                                   "Click on a key setting to see a description of what a function does.",
                                   kDescriptionSize.width());
    // A fixed size keeps the dialog from changing its shape with the length of each description.
    description->setFixedSize(kDescriptionSize);
    description->setFrameShape(QFrame::Box);
    description->setMargin(5);
    SetBackColor(description, QColor(255, 255, 210));

    auto* list = new QScrollArea;
    list->setFrameShape(QFrame::NoFrame);
    list->setFixedSize(346, kDescriptionSize.height());
    list->setWidgetResizable(true);
    // Without this bar, whatever is wider than the list is cut off, so longer names or key
    // captions may need a larger width above.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->verticalScrollBar()->setObjectName("HotKeyVScroll1");
    // The scroll area takes ownership of the frame, which arrives with all its rows in place.
    list->setWidget(KeyRows(description));
    SetContents(Row({list, description}));
}

}  // namespace telvo
