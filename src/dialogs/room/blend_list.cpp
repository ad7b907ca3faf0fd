/*
 * An editable combo box whose value is the two hexadecimal digits at the front of its text,
 * whether that text is a listed description or was typed. The constructor finds the item by those
 * digits, the key handler filters what is typed, and Value reads the digits back. The two
 * functions at the end supply the descriptions for the two kinds of list.
 */
#include "dialogs/room/blend_list.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

#include "base/hex.h"

namespace telvo {

BlendList::BlendList(const QString& name, const QStringList& items, int value) {
    setObjectName(name);
    setEditable(true);
    // Enter would otherwise add the typed text to the list, and a completer would finish typed
    // digits with the text of some item.
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    addItems(items);
    // The descriptions are wider than the window; the open list and the tool tip show them whole.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);

    const auto show_choice = [this] {
        setToolTip(currentText());
        // The cursor goes to the front so that the digits stay in view and new ones land before
        // the old text. Typing 3 and 6 on "02 - normal -- USED" gives "3602 - normal -- USED",
        // which Value reads as 36.
        lineEdit()->setCursorPosition(0);
    };
    connect(this, &QComboBox::activated, this, show_choice);
    // A value of 10 looks for an item that starts with "0A". One that is not listed, such as 36,
    // gives index -1, and its bare digits become the text.
    setCurrentIndex(findText(PadHex(value, 2), Qt::MatchStartsWith));
    if (currentIndex() < 0) setEditText(PadHex(value, 2));
    // The activated signal comes from the user's choices and not from setCurrentIndex, so the
    // first tool tip and cursor position are set here.
    show_choice();
}

int BlendList::Value() const {
    return ParseHex(currentText().left(2));
}

// The combo box is the focus proxy of its line edit, so keys arrive here first. Editing keys,
// Enter and Ctrl shortcuts keep their usual handling; a printable character goes in only as far as
// HexKeyFilter lets it through, and is otherwise swallowed.
void BlendList::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool is_character =
        !typed.isEmpty() && typed[0].isPrint() && !(event->modifiers() & Qt::ControlModifier);
    if (!is_character) return QComboBox::keyPressEvent(event);
    if (const QString digits = HexKeyFilter(typed); !digits.isEmpty()) lineEdit()->insert(digits);
}

// The codes run in steps of two up to 2E. The words after the digits are for reading and can
// change freely, but the digits decide both lookup and result.
QStringList ABlendItems() {
    return {
        "00 - bad x-ray scope",
        "02 - normal -- USED",
        "04 - no bg",
        "06 - layer 1 bg transparency",
        "08 - seemingly normal  -- USED",
        "0A - seemingly normal",
        "0C - seemingly normal",
        "0E - seemingly normal",
        "10 - seemingly normal",
        "12 - seemingly normal",
        "14 - seemingly normal",
        "16 - layer 2 transparency",
        "18 - seemingly normal",
        "1A - ugly transparency",
        "1C - darker ugly transparency",
        "1E - seemingly normal",
        "20 - seemingly normal",
        "22 - seemingly normal",
        "24 - seemingly normal",
        "26 - ugly dark room",
        "28 - glowing visor dark room -- USED",
        "2A - darker glowing visor dark room -- USED",
        "2C - seemingly normal",
        "2E - seemingly normal",
    };
}

// This list runs on to 34, so a code such as 30 has a description here and would show as bare
// digits in the A list.
QStringList BBlendItems() {
    return {
        "00 - bad x-ray scope",
        "02 - normal -- USED for normal rooms",
        "04 - no bg",
        "06 - liquid/fog drawn behind Sprite Layer, L1 FG out of water is transparent",
        "08 - liquid/fog drawn behind Layer 1 and Sprite Layer",
        "0A - liquid/fog drawn behind Layer 1 only -- USED for spores",
        "0C - liquid/fog drawn behind all",
        "0E - liquid/fog drawn behind enemies only -- USED for rain at Samus's Ship",
        "10 - liquid/fog drawn behind enemies only",
        "12 - liquid/fog drawn behind enemies only",
        "14 - darkens liquid -- USED for Maridian water",
        "16 - darkens liquid, transparent layer 2 drawn over Layer 1 and Samus -- USED for Maridian waterfall rooms",
        "18 - USED for normal water",
        "1A - wacky transparencies -- possible interesting uses",
        "1C - wacky transparencies -- darker",
        "1E - seemingly normal, liquid/fog drawn over all -- USED for lava/acid",
        "20 - liquid/fog drawn behind enemies only",
        "22 - seemingly normal, liquid/fog drawn over all",
        "24 - no liquid/fog drawn",
        "26 - ugly darkness",
        "28 - dark room, no liquid/fog, no visor glow",
        "2A - darker room, no liquid/fog, no visor glow",
        "2C - no liquid/fog drawn",
        "2E - darkens liquid, liquid/fog drawn behind enemies",
        "30 - seeminly normal -- USED for fog",
        "32 - darkens liquid, draws liquid/fog behind enemies and Layer 1",
        "34 - liquid/fog drawn behind enemies only",
    };
}

}  // namespace telvo
