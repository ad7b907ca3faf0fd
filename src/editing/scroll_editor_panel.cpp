/*
 * Shows the help text of one kind of scrolls at a time, together with the save button that belongs
 * to it. The button group's ids tie the parts together: an id is the index into `kScrollKinds` and
 * the number that ShowKind compares with the constants. Saving normal scrolls passes straight on
 * as a request for saving the room, while PLM scrolls are checked for changes before their request
 * goes out.
 */
#include "editing/scroll_editor_panel.h"

#include <iterator>

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr QColor kPaperColor(255, 255, 210);
constexpr QColor kChosenColor(255, 255, 0);

// One option button's label, and the text that its click puts into the help field.
struct ScrollKind {
    const char* Caption;
    const char* Help;
};

// These two are positions in `kScrollKinds` and must follow any change in its order. Door scrolls
// need no constant, since no save button goes with them.
constexpr int kNormalScrolls = 0;
constexpr int kPLMScrolls = 1;

// The position of an entry becomes its button's id and part of its element name, so a new kind
// belongs at the end.
constexpr ScrollKind kScrollKinds[] = {
    {"Normal Scrolls",
     "To change Normal Scrolls of a room, click on the map. Different colors have different values. If you "
     "cannot see the colors and cannot change them, that means the room doesn't have its own unique scroll "
     "data.\n\n"
     "RED    = no scrolling\n"
     "BLUE   = some scrolling\n"
     "GREEN  = full scrolling\n"
     "If you see no scroll box around an area, it'll act GREEN, but is not actual scroll data. Do not "
     "change.\n\n"
     "A scroll pointer of 0000 will make all screens act BLUE. 0001 will make all screens act GREEN."},
    {"PLM Scrolls",
     "Scroll PLM's change the scroll values of a room when touched. Change the values as you'd want the PLM "
     "to do, then save the changes.\n\n"
     "For technical details of how PLM Scrolls work in hex, look at them in the plm editor."},
    {"Door Scrolls",
     "Door scrolls are not editable in TELVO.  They are actually pointers to ASM code that changes scrolls "
     "of a room."},
};

}  // namespace

ScrollEditorPanel::ScrollEditorPanel(Document& document, EditorRequests& requests, QSize size,
                                     QWidget* parent)
    : QWidget(parent),
      document_(document),
      requests_(requests),
      help_(Named<QPlainTextEdit>("ScrollEditorText1")),
      save_normal_(MakeButton("SaveScrollCommand1_0", "Save Normal Scroll")),
      save_plm_(MakeButton("SaveScrollCommand1_1", "Save Scroll PLM")) {
    setObjectName("Picture3");
    setFixedSize(size);
    setAutoFillBackground(true);
    help_->setReadOnly(true);
    help_->setFont(FixedFont(11));
    help_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetBackColor(help_, kPaperColor);

    QBoxLayout* options = Column({});
    for (int kind = 0; kind < std::ssize(kScrollKinds); ++kind) {
        QPushButton* option =
            MakeToggle(ElementName("ScrollEditorOption1", kind), kScrollKinds[kind].Caption);
        // Lets the buttons grow in height, so that together they fill the column beside the help
        // text.
        option->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        SetBackColor(option, kPaperColor);
        kinds_->addButton(option, kind);
        options->addWidget(option);
    }
    // The options stand on the left. On the right the help lies above the save buttons, which the
    // stretch in front pushes to the right edge.
    setLayout(Row({options, Column({help_, Row({Stretch(), save_normal_, save_plm_})})}));
    layout()->setContentsMargins(2, 4, 0, 2);

    // idClicked follows a click, not a call of setChecked(), so checking an option from code does
    // not run ShowKind.
    connect(kinds_, &QButtonGroup::idClicked, this, &ScrollEditorPanel::ShowKind);
    connect(save_normal_, &QPushButton::clicked, &requests, &EditorRequests::SaveRoomRequested);
    connect(save_plm_, &QPushButton::clicked, this, &ScrollEditorPanel::SaveScrollPLM);
}

void ScrollEditorPanel::ShowKind(int kind) {
    help_->setPlainText(kScrollKinds[kind].Help);
    // At most one of the two buttons stays visible; for door scrolls, kind 2, both are hidden.
    save_normal_->setVisible(kind == kNormalScrolls);
    save_plm_->setVisible(kind == kPLMScrolls);
    // All options are recoloured, because the click has also unchecked the one chosen before.
    for (QAbstractButton* option : kinds_->buttons()) {
        SetBackColor(option, option->isChecked() ? kChosenColor : kPaperColor);
    }
}

void ScrollEditorPanel::SaveScrollPLM() {
    const Room& room = document_.CurrentRoom();
    // A room without scroll data has nothing to compare or save, so the click passes without a
    // message.
    if (!room.HasScrollData()) return;
    // Compares the present values with those kept from loading. If they are equal, the user is
    // told and no request is sent.
    if (room.ScrollValues == room.LoadedScrollValues) {
        return document_.User().Tell("No scroll changes have been made.");
    }
    emit requests_.ScrollPLMRequested();
}

}  // namespace telvo
