/*
 * Edits two shot delays and one damage value for the beam and charge state picked at the top. The
 * panel keeps no copy of the values: Chosen() works out from the two pickers where they lie in
 * `values_`, afresh for each read and write. A change of either picker runs
 * RefreshProjectileData() to reload the controls, while the sliders and the damage box write their
 * edits through at once.
 */
#include "dialogs/samus/projectile_panel.h"

#include <optional>

#include <QSignalBlocker>

#include "base/hex.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {

ProjectilePanel::ProjectilePanel(GameBehavior& values)
    : values_(values),
      beam_(MakeList("ProjectileTypeCombo1")),
      charged_(Named<QCheckBox>("ProjectileCheck1", "Charged")) {
    // The list keeps the order of `kBeams`, since Chosen() passes its index on to ProjectileOf().
    for (const Beam& beam : kBeams) beam_->addItem(beam.Name);
    beam_->setMaxVisibleItems(beam_->count());

    constexpr int kNoteWidth = 390;
    QLabel* delay_help = MakeNote(
        "Label3",
        "Delay between shots. First is for tapping the fire button. Second is for holding fire button.",
        kNoteWidth);
    QLabel* damage_help =
        MakeNote("Label4",
                 QString(kStrengthHelp) +
                     "\n\nHyper uses the same value as charged plasma\n\nIce SBA uses value of charged ice",
                 kNoteWidth);
    setLayout(Column({Row({beam_, charged_, Stretch()}), MakeDelayRow(0), MakeDelayRow(1), delay_help,
                      Row({damage_, "Beam From Above", Stretch()}), damage_help, Stretch()}));
    layout()->setContentsMargins(0, 0, 0, 0);

    RefreshProjectileData();
    connect(beam_, &QComboBox::currentIndexChanged, this, &ProjectilePanel::RefreshProjectileData);
    connect(charged_, &QCheckBox::toggled, this, &ProjectilePanel::RefreshProjectileData);
    connect(damage_, &HexBox::textChanged, this, [this] { values_.Set(Chosen().Damage, damage_->Value()); });
}

QLayout* ProjectilePanel::MakeDelayRow(int index) {
    QLabel* digits = digits_[index] = MakeLabel(ElementName("Label5", index), "00");
    digits->setFont(FixedFont());
    QScrollBar* slider = delays_[index] =
        MakeScrollBar(ElementName("ProjectileHScroll1", index), Qt::Horizontal, 255, 16);
    // Without tracking, a drag reports its value once, on release, so it makes one write and not
    // one for each step.
    slider->setTracking(false);
    connect(slider, &QScrollBar::valueChanged, this, [this, index, digits](int delay) {
        const std::optional<GameValue> value = Chosen().Delays[index];
        // A shot may lack this delay, and then there is nowhere to write.
        if (!value) return;
        values_.Set(*value, delay);
        digits->setText(PadHex(delay, 2));
    });
    QBoxLayout* row = Row({digits, slider});
    row->setStretchFactor(slider, 1);
    return row;
}

void ProjectilePanel::RefreshProjectileData() {
    const ProjectileData shot = Chosen();
    for (int i = 0; i < 2; ++i) {
        const std::optional<GameValue> value = shot.Delays[i];
        // Loading a delay is no edit, so the slider's handler must not run. The digits that it
        // would set are set below instead.
        const QSignalBlocker still(delays_[i]);
        delays_[i]->setValue(value ? values_.Get(*value) : 0);
        delays_[i]->setEnabled(value.has_value());
        digits_[i]->setText(value ? PadHex(values_.Get(*value), 2) : QString());
    }
    damage_->SetValue(values_.Get(shot.Damage));
}

}  // namespace telvo
