#pragma once

#include <vector>

#include <QString>

#include "graphics/palette_file_format.h"
#include "graphics/view_options.h"
#include "room/room_header.h"

namespace telvo {

inline constexpr int kEditorSizeCount = 14;
inline constexpr int kEditorSizeSeparator = 3;
inline constexpr int kLanguageSeparator = 4;
inline constexpr int kCustomLanguage = 5;

struct FavoriteRecord {
    RoomId Room = 0;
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
    RoomId MostRecentRoom = 0;
    QString EmulatorPath;
    QString SrmFolder;
    QString RomPath;
    std::vector<FavoriteRecord> FavoriteList;

    bool operator==(const Settings&) const = default;
};

}  // namespace telvo
