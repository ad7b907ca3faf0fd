#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QCheckBox>
#include <QLabel>

#include "dialogs/samus/digits_box.h"
#include "game/poses.h"
#include "widgets/value_list.h"

namespace telvo {

/// Edits one `PoseTransition`: a box for each key, pressed and held, and the pose that they lead to.
class TransitionPanel : public QWidget {
public:
    TransitionPanel();

    /// The keys are those of the check boxes, whatever is typed above them.
    PoseTransition Transition() const;
    void SetTransition(const PoseTransition& transition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The controls of one key word.
    struct KeyWord {
        QLabel* Caption = nullptr;
        DigitsBox* Digits = nullptr;
        std::vector<QCheckBox*> Boxes;
        /// The bits of the word that no key has. They go along with the keys, so a word is saved as it was.
        std::uint16_t OtherBits = 0;

        std::uint16_t Ticked() const;
        void TickFromDigits();
    };

    void ShowTickedWords();

    std::array<KeyWord, 2> words_;  ///< The new keys and the held keys.
    ValueList* new_pose_ = new ValueList("NewPoseList1", 4);
};

}  // namespace telvo
