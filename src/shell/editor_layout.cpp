#include "shell/editor_layout.h"

#include <array>

#include "document/settings.h"
#include "editing/level_editor.h"

namespace telvo {
namespace {

constexpr int kScreenPixels = 256;
constexpr QSize kScrollBars(LevelEditor::kScrollBarThickness, LevelEditor::kScrollBarThickness);
constexpr int kTilePanelHeight = LevelEditor::kLowerPanelSize.height();
constexpr int kSidePanelWidth = 266;
constexpr int kGap = 3;

/// The room has the screen to itself, and the other panels lie beyond its edges.
constexpr int kCustomAutoHide = 6;
/// The room has all of the screen that the other panels leave.
constexpr int kCustom = 7;

/// How many of the game's screens each size shows at 16 pixels a block.
constexpr std::array<QSize, kEditorSizeCount> kScreensShown = {{
    {2, 1},
    {2, 2},
    {2, 2},
    {},
    {3, 2},
    {3, 2},
    {},
    {},
    {4, 3},
    {4, 3},
    {5, 4},
    {5, 4},
    {6, 5},
    {6, 5},
}};

QSize RoomPanelSize(int editor_size, QSize screen) {
    const QSize below_title = screen - QSize(0, kTitleStripHeight);
    if (editor_size == kCustomAutoHide) return below_title;
    if (editor_size == kCustom) {
        return below_title - QSize(kSidePanelWidth + 2 * kGap, kTilePanelHeight + kGap);
    }
    return kScreensShown[editor_size] * kScreenPixels + kScrollBars;
}

}  // namespace

EditorLayout LayoutOfEditorSize(int editor_size, QSize screen) {
    const QRect room(QPoint(0, kTitleStripHeight), RoomPanelSize(editor_size, screen));
    const QRect tiles(0, room.top() + room.height(), room.width(), kTilePanelHeight);
    const QRect side(room.width() + kGap, room.top(), kSidePanelWidth, room.height() + tiles.height());
    const bool maximized = editor_size == kCustomAutoHide || editor_size == kCustom;
    const QSize around(side.left() + side.width() + kGap, side.top() + side.height() + kGap);
    return {room, room.size() - kScrollBars, tiles, side, maximized ? screen : around, maximized};
}

}  // namespace telvo
