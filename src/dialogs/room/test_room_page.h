#pragma once

#include <map>
#include <vector>

#include <QLabel>
#include <QPushButton>

#include "dialogs/room/misc_page.h"
#include "game/test_room_options.h"
#include "widgets/bit_boxes.h"
#include "widgets/hex_box.h"

namespace telvo {

/// What Samus starts a test run with. It is saved straight into the settings file.
class TestRoomPage : public MiscPage {
public:
    explicit TestRoomPage(const TestRoomOptions& options);

    void Save(Document& document) override;

protected:
    /// Shows the hint of the control under the mouse.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* MakeAmounts(const TestRoomOptions& options);
    QLayout* MakeSwitches(const TestRoomOptions& options);
    void AddHint(QWidget* control, const QString& hint);
    void MarkBeams();

    std::vector<HexBox*> amounts_;
    std::vector<QPushButton*> switches_;
    BitBoxes* equipment_;
    BitBoxes* beams_;
    std::map<const QObject*, QString> hints_;
    QLabel* hint_;
};

}  // namespace telvo
