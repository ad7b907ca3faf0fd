#pragma once

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include "game/game_behavior.h"
#include "widgets/hex_box.h"

namespace telvo {

inline constexpr char kStrengthHelp[] = "Strength. 0800 is as high as you'd usually ever want.";

/// Edits the delays and the damage of one combination of beams at a time.
class ProjectilePanel : public QWidget {
public:
    explicit ProjectilePanel(GameBehavior& values);

private:
    QLayout* MakeDelayRow(int index);
    ProjectileData Chosen() const { return ProjectileOf(beam_->currentIndex(), charged_->isChecked()); }
    void RefreshProjectileData();

    GameBehavior& values_;
    QComboBox* beam_;
    QCheckBox* charged_;
    std::array<QScrollBar*, 2> delays_{};
    std::array<QLabel*, 2> digits_{};
    HexBox* damage_ = new HexBox("ProjectileText1", 4);
};

}  // namespace telvo
