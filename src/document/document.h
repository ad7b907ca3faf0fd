#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QRect>

#include "base/prompter.h"
#include "document/block_clipboard.h"
#include "document/hand_over.h"
#include "document/program_folder.h"
#include "document/settings_file.h"
#include "graphics/graphic_set.h"
#include "graphics/graphic_sheet.h"
#include "rom/block_map.h"
#include "rom/rom_features.h"
#include "rom/rom_file.h"
#include "room/room.h"
#include "room/room_loader.h"
#include "room/room_saver.h"

namespace telvo {

/// The screen that a room view shows first after a load. Nothing keeps the view where it is.
using FirstScreen = std::optional<QPoint>;

/// Everything that is open: the image, the room with its graphics, the settings and the clipboard.
/// Windows call its operations and listen to its signals; it knows none of them.
///
/// An operation that fails throws `Error` and changes nothing, so windows call it inside `RunCommand`.
class Document : public QObject {
    Q_OBJECT

public:
    /// Reads the settings and the room list.
    Document(ProgramFolder folder, Prompter& prompter, NameSwitch name_switch = NameSwitch::None);

    const ProgramFolder& Folder() const { return folder_; }
    Prompter& User() const { return prompter_; }
    HandOver& Kept() { return hand_over_; }
    /// Puts a text into the title strip.
    void ShowStatus(const QString& text) { emit StatusChanged(text); }

    // Settings

    SettingsFile StoredSettings() const { return SettingsFile(folder_.SettingsPath()); }
    const Settings& Preferences() const { return settings_; }
    void EditPreferences(const std::function<void(Settings&)>& change);
    const ViewOptions& View() const { return settings_.View; }
    void EditView(const std::function<void(ViewOptions&)>& change);

    // The image

    const RomFile& Rom() const { return rom_; }
    const RomFeatures& Features() const { return features_; }
    /// Works on this file from now on, and reads its patch flags and banks. The room stays as it is.
    void OpenRom(const RomFile& rom);
    /// Deletes the level work file, which lies beside the image while a room is open.
    void RemoveWorkFile();
    /// Where the game's compressed blocks begin in `image`, by its tables and the data files.
    BlockMap KnownBlocks(const RomImage& image) const;

    // The room

    const std::vector<RoomId>& RoomList() const { return room_list_; }
    bool IsListed(RoomId room) const;

    /// Its `Id` is 0 until the first room is opened.
    const Room& CurrentRoom() const { return room_; }
    /// These change the room in memory only. `blocks` holds the columns and rows that may change.
    void EditRoom(const std::function<void(Room&)>& change);
    void EditBlocks(QRect blocks, const std::function<void(LevelData&)>& change);

    /// These drop unsaved edits. A room that loads only in part is reported, and opened as far as it goes.
    void OpenRoom(RoomId room, QPoint first_screen = {});
    void OpenState(StateChoice choice, FirstScreen first_screen = QPoint());
    /// Opens the room behind a door block.
    void EnterDoor(int block);
    /// Any room in its standard state, leaving the open one alone.
    LoadResult LoadOtherRoom(const RomImage& image, RoomId room) const;

    /// False when the user kept the level data from overrunning its space.
    bool SaveRoom();
    /// Saves an altered copy of the room, header and all, and loads it again. When that is declined or
    /// fails, the open room stays as it is.
    bool SaveAndReopen(Room altered, SaveScope scope, FirstScreen first_screen);
    /// Asks whether to save and reopen the room with the header that it has now. After Cancel no save
    /// writes the header until a later change is confirmed.
    void ConfirmHeaderChange();
    bool WritesHeader() const { return writes_header_; }

    // Graphics

    const GraphicSet& Graphics() const { return graphics_; }
    const GraphicSheet& Sheet() const { return sheet_; }
    /// Gives the state another set, 1 to 29.
    void ChooseGraphicSet(int number);
    /// Reads the state's set again, after an editor wrote a part of it.
    void ReloadGraphics() { ReloadGraphics(rom_.Read()); }
    /// The same from the image that was just written, which spares reading the file.
    void ReloadGraphics(const RomImage& image);
    /// The state's set as the image holds it now, leaving the one on screen alone.
    GraphicSet ReadGraphics(const RomImage& image) const { return ReadGraphics(image, room_); }
    GraphicSet ReadGraphics(const RomImage& image, const Room& room) const;

    // The block clipboard

    const BlockClipboard& Clipboard() const { return clipboard_; }
    void EditClipboard(const std::function<void(BlockClipboard&)>& change);

signals:
    void StatusChanged(const QString& text);
    void PreferencesChanged();
    /// Comes before the `PreferencesChanged` of the same edit.
    void ViewChanged(const telvo::ViewOptions& before);
    void RomOpened();
    /// Another room or state, or the same one afresh. `GraphicsChanged` and `RoomChanged` follow.
    void RoomLoaded(telvo::FirstScreen first_screen);
    /// Anything in the room may be different.
    void RoomChanged();
    void BlocksChanged(QRect blocks);
    void GraphicsChanged();
    void ClipboardChanged();

private:
    void Load(RoomId room, StateChoice choice, FirstScreen first_screen);
    void WriteLevelFiles(const RomImage& image, const LoadResult& result) const;
    bool Save(Room& room, SaveScope scope, bool write_header);
    void LoadGraphics(const RomImage& image);
    void BuildGraphicSheet();
    void ReportRoomErrors();
    QString WorkFilePath() const { return rom_.Path() + ".bin"; }

    ProgramFolder folder_;
    Prompter& prompter_;
    NameSwitch name_switch_;
    Settings settings_;
    std::vector<RoomId> room_list_;
    HandOver hand_over_;

    RomFile rom_;
    RomFeatures features_;
    Room room_;
    bool writes_header_ = true;
    GraphicSet graphics_;
    GraphicSheet sheet_;
    BlockClipboard clipboard_;
};

}  // namespace telvo
