#pragma once

#include <utility>
#include <vector>

#include <QString>

#include "base/bytes.h"
#include "graphics/palette_file_format.h"
#include "graphics/view_options.h"
#include "room/room_header.h"

namespace telvo {

inline constexpr int kEditorSizeCount = 14;
inline constexpr int kEditorSizeSeparator = 3;
inline constexpr int kLanguageSeparator = 4;
inline constexpr int kCustomLanguage = 5;

/// A room as the settings file names it, by five hexadecimal digits. Bytes that are not such digits are
/// kept as they were read, so that a message shows them as they stand and a rewrite gives them back.
struct StoredRoomId {
    RoomId Room = 0;  ///< 0 for damaged bytes.
    Bytes Damaged;    ///< Empty for a room id.

    StoredRoomId() = default;
    /// Not explicit, since the program names rooms by their ids.
    StoredRoomId(RoomId room) : Room(room) {}
    explicit StoredRoomId(Bytes damaged) : Damaged(std::move(damaged)) {}

    bool IsEmpty() const { return Room == 0 && Damaged.empty(); }
    /// The room id, or the stored text in quotes with every byte that is no printable character as \xNN.
    QString Text() const;

    bool operator==(const StoredRoomId&) const = default;
};

struct FavoriteRecord {
    StoredRoomId Room;
    QString Name;

    bool operator==(const FavoriteRecord&) const = default;
};

/// What the program remembers from one start to the next. The values here are those of a first start.
struct Settings {
    int EditorSize = 0;  ///< An item of View > Window.
    /// Of these only the tile size and the entries of View > Options are stored.
    ViewOptions View = {.ShowScrollAreas = true};
    PaletteFileFormat PaletteFormat = PaletteFileFormat::Tpl;
    bool YellowSlopesShown = true;
    int Language = 0;  ///< An item of the Language menu.
    bool SnapEnemiesToGrid = true;
    bool RevealHiddenTiles = false;
    StoredRoomId MostRecentRoom;
    QString EmulatorPath;
    QString SrmFolder;
    QString RomPath;
    std::vector<FavoriteRecord> FavoriteList;

    bool operator==(const Settings&) const = default;
};

}  // namespace telvo
