#include "editing/hot_keys.h"

#include <algorithm>

#include "base/hex.h"
#include "editing/block_rules.h"

namespace telvo {
namespace {

bool IsScreenEdge(int cell) {
    return cell % kScreenBlocks == 0 || cell % kScreenBlocks == kScreenBlocks - 1;
}

/// The system's own code of the key "1" in the row of digits, which the keys up to "9" and then "0"
/// follow. It names the key, whatever the layout types on it.
#if defined(Q_OS_WIN)
constexpr std::optional<quint32> kFirstDigitKey = 0x02;  // the keyboard's scan code
#elif defined(Q_OS_DARWIN)
constexpr std::optional<quint32> kFirstDigitKey;  // the codes of the digits do not follow each other
#else
constexpr std::optional<quint32> kFirstDigitKey = 10;  // the kernel's key code + 8, as X and Wayland give it
#endif

/// The digit that a key stands for. Most layouts type another character with Shift, and some even without
/// it, so with Ctrl or Alt held a key of the row of digits counts by its place. AltGr, which some systems
/// report as Ctrl+Alt, types characters of its own there.
std::optional<int> DigitOf(const QKeyEvent& event) {
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9) return event.key() - Qt::Key_0;
    const Qt::KeyboardModifiers held = event.modifiers();
    const bool by_place = held.testFlag(Qt::ControlModifier) != held.testFlag(Qt::AltModifier);
    const quint32 code = event.nativeScanCode();
    if (!kFirstDigitKey || !by_place || code < *kFirstDigitKey || code >= *kFirstDigitKey + 10) {
        return std::nullopt;
    }
    return int(code - *kFirstDigitKey + 1) % 10;
}

}  // namespace

RoomHotKeys::RoomHotKeys(Document& document, EditorRequests& requests, RoomPanel& panel,
                         const TypePanel& types, BuddySprite& buddy)
    : document_(document),
      requests_(requests),
      panel_(panel),
      view_(panel.View()),
      types_(types),
      buddy_(buddy) {}

bool RoomHotKeys::HandleHotKey(const QKeyEvent& event) {
    if (!HasEditedLayer(document_.CurrentRoom(), document_.View())) return false;
    if (const std::optional<int> digit = DigitOf(event)) {
        AskForBTS(digit);
        return true;
    }
    const int key = event.key();
    switch (key) {
        case Qt::Key_NumberSign:
            AskForBTS(std::nullopt);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_E:
            EnterDoorOrTestRoom();
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            ChangeBrightness(key == Qt::Key_PageUp ? 1 : -1);
            return true;
        case Qt::Key_A:
            ShowTileInformation();
            return true;
        case Qt::Key_C:
            CloneDoor();
            return true;
        case Qt::Key_D:
            if (document_.CurrentRoom().IsDoorBlock(view_.CursorBlock())) {
                emit requests_.DoorEditorRequested(view_.CursorBlock());
            }
            return true;
        case Qt::Key_M:
            document_.ShowStatus("<<<" + buddy_.NextMode() + ">>>");
            return true;
        case Qt::Key_Z:
            panel_.Zoom(event.modifiers() == Qt::NoModifier ? 1 : -1);
            return true;
        default:
            return !document_.View().ScrollEditor && HandleLevelEditorKey(key);
    }
}

bool RoomHotKeys::HandleLevelEditorKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            Flip(Qt::Horizontal);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            Flip(Qt::Vertical);
            return true;
        case Qt::Key_Equal:
            CopyType();
            return true;
        case Qt::Key_L:
            TakeLoadStationDoor();
            return true;
        default:
            return false;
    }
}

void RoomHotKeys::EnterDoorOrTestRoom() {
    const int block = view_.CursorBlock();
    if (document_.CurrentRoom().IsDoorBlock(block)) return document_.EnterDoor(block);
    emit requests_.TestRunRequested(block);
}

void RoomHotKeys::ChangeBrightness(int steps) {
    document_.EditView([&](ViewOptions& options) {
        options.Light = Brightness(std::clamp(int(options.Light) + steps, 0, int(Brightness::Blazing)));
    });
}

void RoomHotKeys::ShowTileInformation() {
    const LevelData& level = document_.CurrentRoom().Level;
    const int block = view_.CursorBlock();
    if (!level.Contains(block)) return;
    document_.User().Tell(QString("Tile Number = $%1\nTile Data = $%2\nBTS Value = $%3")
                              .arg(PadHex(block, 4), PadHex(level.Layer1Tiles[block].bits, 4),
                                   PadHex(level.BTSBytes[block], 2)),
                          "Tile Information", Icon::Information);
}

void RoomHotKeys::CloneDoor() {
    const QPoint cell = view_.CursorCell();
    if (IsScreenEdge(cell.x()) || IsScreenEdge(cell.y())) emit requests_.CloneDoorRequested(cell);
}

void RoomHotKeys::Flip(Qt::Orientation orientation) {
    view_.EditCursorBlock([&](LevelData& level, int block) {
        FlipBlock(level, EditedLayer(document_.View()), block, orientation);
    });
}

void RoomHotKeys::CopyType() {
    if (document_.View().Layer2Mode()) return;
    view_.EditCursorBlock([&](LevelData& level, int block) { SetBlockType(level, block, types_.Type()); });
}

void RoomHotKeys::TakeLoadStationDoor() {
    const RoomDoor* door = document_.CurrentRoom().DoorAt(view_.CursorBlock());
    if (door) document_.Kept().StationDoorOffset = document_.Kept().EntryDoorOffset = door->Offset;
}

void RoomHotKeys::AskForBTS(std::optional<int> digit) {
    if (!document_.CurrentRoom().Level.Contains(view_.CursorBlock())) return;
    emit requests_.QuickBTSRequested(view_.CursorBlock(), digit,
                                     view_.mapToGlobal(view_.CursorCell() * view_.TileSize()));
}

}  // namespace telvo
