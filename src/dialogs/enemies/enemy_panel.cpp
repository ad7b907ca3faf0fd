/*
 * Edits the words of one enemy, with check boxes that mirror the high bits of the Special word and
 * a button that switches the GFX mode. Typing in `special_` runs `MirrorProperties` and a click on
 * a check box runs `RebuildProperties`, so both views agree. The enemy itself changes only when a
 * caller uses `StoreInto`.
 */
#include "dialogs/enemies/enemy_panel.h"

#include <QEvent>

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

const std::vector<BitBoxes::Bit> kProperties = {
    {0x4000, "Respawn"},        {0x8000, "Platform"},        {0x0100, "Invisible"},
    {0x0400, "Non-responsive"}, {0x0800, "Move off screen"}, {0x1000, "Stop plasma"},
};

// The two bits of the high byte that have no check box.
constexpr int kRunsInstructions = 0x2000;
constexpr int kDeleted = 0x0200;
// FF00 without 2000 and 0200 leaves DD00, which is exactly the sum of the masks in `kProperties`.
constexpr int kCheckedBits = 0xFF00 & ~(kRunsInstructions | kDeleted);

constexpr int kNormalGfx = 0x0000;
constexpr int kSpecialGfx = 0x0004;

}  // namespace

EnemyPanel::EnemyPanel(const EnemyInstance& enemy)
    : special_(new HexBox("EnemySpecial", 4, enemy.Special)),
      properties_(new BitBoxes("Check1", kProperties)),
      orientation_(new HexBox("EnemyOrientation", 4, enemy.Orientation)),
      speed_(new HexBox("EnemySpeed", 4, enemy.Speed)),
      speed2_(new HexBox("EnemyUnknown2", 4, enemy.Speed2)),
      gfx_mode_(new HexBox("EnemyUnknown1", 4, enemy.GfxMode)),
      gfx_button_(MakeButton("EnemyUnknownCommand1", {},
                             "Special GFX mode is for Space Pirate and certain bosses.")) {
    gfx_mode_->setToolTip("0000 or 0004");
    QLabel* speed_label = MakeLabel("SpeedLabel", "Speed");
    // A `QLabel` has no signal for a plain click, so `eventFilter` watches for the press.
    speed_label->installEventFilter(this);

    QGridLayout* values = Grid({{speed_label, speed_},
                                {"Speed 2", speed2_},
                                {"Orientation", orientation_},
                                {gfx_button_, gfx_mode_}});
    setLayout(Row(
        {Group("Special", Column({special_, properties_})), Group("Enemy", Column({values, Stretch()}))}));
    layout()->setContentsMargins(0, 0, 0, 0);

    MirrorProperties();
    ShowGfxMode();
    // The first digits of a word would be taken for its last, so the check boxes wait for the rest.
    connect(special_, &HexBox::textEdited, this, [this] {
        if (special_->IsComplete()) MirrorProperties();
    });
    // Leaving the box accepts a word that is still short, which the handler above passes over.
    connect(special_, &HexBox::editingFinished, this, &EnemyPanel::MirrorProperties);
    connect(properties_, &BitBoxes::Edited, this, &EnemyPanel::RebuildProperties);
    connect(gfx_mode_, &HexBox::textChanged, this, &EnemyPanel::ShowGfxMode);
    // Changing the text is enough: `textChanged` runs `ShowGfxMode`, which updates the flag and
    // the caption.
    connect(gfx_button_, &QPushButton::clicked, this,
            [this] { gfx_mode_->SetValue(special_gfx_ ? kNormalGfx : kSpecialGfx); });
}

void EnemyPanel::StoreInto(EnemyInstance& enemy) const {
    enemy.Orientation = orientation_->Value();
    enemy.Special = special_->Value();
    enemy.GfxMode = gfx_mode_->Value();
    enemy.Speed = speed_->Value();
    enemy.Speed2 = speed2_->Value();
}

bool EnemyPanel::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) emit SpeedLabelClicked();
    // False lets the label handle the press as well.
    return false;
}

void EnemyPanel::MirrorProperties() {
    const int typed = special_->Value() & kCheckedBits;
    // With equal check bits the typed word stays as it is, including 2000 and 0200. Otherwise it
    // is rebuilt: 6300 sets the boxes to 4100 and becomes 6100.
    if (typed == properties_->Value()) return;
    properties_->SetValue(typed);
    RebuildProperties();
}

void EnemyPanel::RebuildProperties() {
    // Only the low byte survives from the text: boxes at 8800 and a text of 6034 give A834.
    special_->SetValue(properties_->Value() | kRunsInstructions | (special_->Value() & 0xFF));
}

void EnemyPanel::ShowGfxMode() {
    const int mode = gfx_mode_->Value();
    // A lone "0" has the value of normal mode, so an incomplete text must not count.
    if (gfx_mode_->IsComplete() && (mode == kNormalGfx || mode == kSpecialGfx)) {
        special_gfx_ = mode == kSpecialGfx;
    } else {
        // The flag keeps the last recognized mode: after 0004, typing 0008 still shows "Special
        // GFX", and a click then sets 0000.
        emit GfxModeUnrecognized();
    }
    gfx_button_->setText(special_gfx_ ? "Special GFX" : "Normal GFX");
}

}  // namespace telvo
