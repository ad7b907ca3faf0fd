/*
 * Edits a pose transition as two key words, each shown both as hex digits and as check boxes, and
 * a target pose. The boxes decide what Transition() returns. Typed digits reach them only when
 * TickFromDigits() runs, on a mouse press in a digits box or in SetTransition(). In the other
 * direction, a click on a check box rewrites the digits and captions of both words.
 */
#include "dialogs/samus/transition_panel.h"

#include <iterator>

#include <QEvent>

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr int kKeyCount = std::size(kControllerKeys);
constexpr const char* kCaptions[] = {"New Keys Pressed:", " Current Keys Held:"};

// The union of the key masks. TickFromDigits() uses it to tell the bits that have a check box from
// those that do not.
constexpr int kKeyBits = [] {
    int bits = 0;
    for (const ControllerKey& key : kControllerKeys) bits |= key.Mask;
    return bits;
}();

}  // namespace

TransitionPanel::TransitionPanel() {
    QGridLayout* keys = Grid({});
    keys->setVerticalSpacing(2);
    for (int column = 0; column < 2; ++column) {
        KeyWord& word = words_[column];
        word.Caption = MakeLabel(ElementName("Label1", column), kCaptions[column]);
        word.Digits = new DigitsBox(ElementName("PoseTransitionText1", column), 4);
        // Lets eventFilter() see the mouse presses that go to the digits box.
        word.Digits->installEventFilter(this);
        keys->addWidget(word.Caption, 0, column);
        keys->addWidget(word.Digits, 1, column, Qt::AlignLeft);
        // Wide enough for the word that a click on a key adds to the caption.
        keys->setColumnMinimumWidth(column, fontMetrics().horizontalAdvance(word.Caption->text() + " DDDD"));
        for (int key = 0; key < kKeyCount; ++key) {
            // The second column goes without names, because its boxes stand in the same grid rows
            // as the named ones.
            auto* box = Named<QCheckBox>(ElementName("SamusControls1", column * kKeyCount + key),
                                         column == 0 ? kControllerKeys[key].Name : "");
            // `clicked` comes from the user and not from setChecked(), so TickFromDigits() can set
            // the boxes without the digits being rewritten.
            connect(box, &QCheckBox::clicked, this, &TransitionPanel::ShowTickedWords);
            keys->addWidget(box, 2 + key, column);
            word.Boxes.push_back(box);
        }
    }
    keys->setColumnStretch(2, 1);
    new_pose_->AddIndexed(PoseNames());
    setLayout(Column({keys, "Turns into the Pose", new_pose_}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

PoseTransition TransitionPanel::Transition() const {
    return {words_[0].Ticked(), words_[1].Ticked(), std::uint16_t(new_pose_->Value())};
}

void TransitionPanel::SetTransition(const PoseTransition& transition) {
    words_[0].Digits->SetValue(transition.NewKeys);
    words_[1].Digits->SetValue(transition.HeldKeys);
    for (int i = 0; i < 2; ++i) {
        // The digits must be set first, as the boxes and `OtherBits` are taken from them.
        words_[i].TickFromDigits();
        words_[i].Caption->setText(kCaptions[i]);
    }
    new_pose_->SetValue(transition.NewPose);
}

bool TransitionPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    for (KeyWord& word : words_) {
        if (watched == word.Digits) word.TickFromDigits();
    }
    // False lets the press go on to the digits box, which still needs it to place its cursor.
    return false;
}

void TransitionPanel::ShowTickedWords() {
    for (int i = 0; i < 2; ++i) {
        // Both words are rewritten whichever box was clicked, so digits that were typed but never
        // ticked are replaced here.
        words_[i].Digits->SetValue(words_[i].Ticked());
        words_[i].Caption->setText(QString(kCaptions[i]).trimmed() + " " + words_[i].Digits->text());
    }
}

std::uint16_t TransitionPanel::KeyWord::Ticked() const {
    // Starting from the bits without a key brings them back into the result. If no key has bit 0,
    // a word 0x8001 keeps 0x0001 here even when every box is cleared.
    std::uint16_t word = OtherBits;
    for (int key = 0; key < kKeyCount; ++key) word |= Boxes[key]->isChecked() ? kControllerKeys[key].Mask : 0;
    return word;
}

void TransitionPanel::KeyWord::TickFromDigits() {
    const int word = Digits->Value();
    OtherBits = std::uint16_t(word & ~kKeyBits);
    for (int key = 0; key < kKeyCount; ++key) Boxes[key]->setChecked(word & kControllerKeys[key].Mask);
}

}  // namespace telvo
