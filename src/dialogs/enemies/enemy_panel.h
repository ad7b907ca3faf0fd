#pragma once

#include <QPushButton>
#include <QWidget>

#include "room/populations.h"
#include "widgets/bit_boxes.h"
#include "widgets/hex_box.h"

namespace telvo {

/// The values that one enemy of a room has for itself, apart from its species and its position.
class EnemyPanel : public QWidget {
    Q_OBJECT

public:
    explicit EnemyPanel(const EnemyInstance& enemy);

    void StoreInto(EnemyInstance& enemy) const;

signals:
    void SpeedLabelClicked();
    /// The user typed a mode that the game does not have.
    void GfxModeUnrecognized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MirrorProperties();
    void RebuildProperties();
    void ShowGfxMode();

    HexBox* special_;
    BitBoxes* properties_;
    HexBox* orientation_;
    HexBox* speed_;
    HexBox* speed2_;
    HexBox* gfx_mode_;
    QPushButton* gfx_button_;
    /// Of the two modes that the game has, the one that stood in the box last.
    bool special_gfx_ = true;
};

}  // namespace telvo
