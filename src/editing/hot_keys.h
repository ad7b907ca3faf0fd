#pragma once

#include <optional>

#include <QKeyEvent>

#include "document/document.h"
#include "editing/buddy_sprite.h"
#include "editing/editor_requests.h"
#include "editing/room_panel.h"
#include "editing/type_panel.h"

namespace telvo {

/// The keys of the room view, most of which act on the block under the mouse. They go by their
/// characters, so they work on every keyboard layout that has those; with Ctrl or Alt held, a key of the row
/// of digits is its digit.
class RoomHotKeys {
public:
    RoomHotKeys(Document& document, EditorRequests& requests, RoomPanel& panel, const TypePanel& types,
                BuddySprite& buddy);

    /// False for a key that means nothing here. Throws `Error`.
    bool HandleHotKey(const QKeyEvent& event);

private:
    bool HandleLevelEditorKey(int key);
    void EnterDoorOrTestRoom();
    void ChangeBrightness(int steps);
    void ShowTileInformation();
    void CloneDoor();
    void Flip(Qt::Orientation orientation);
    void CopyType();
    void TakeLoadStationDoor();
    void AskForBTS(std::optional<int> digit);

    Document& document_;
    EditorRequests& requests_;
    RoomPanel& panel_;
    RoomView& view_;
    const TypePanel& types_;
    BuddySprite& buddy_;
};

}  // namespace telvo
