/*
 * Carries out the operations on the open image and its room, and emits signals so that windows can
 * follow. Loading builds the new room apart from the open one, swaps it in, rebuilds the graphics
 * from it, and only then signals and shows messages. Saving works on a copy of the room, so that
 * an exception on the way leaves the open one alone. The graphic sheet is derived from the graphic
 * set, the light setting and the room header, and has to be rebuilt after the first two change or
 * a room is loaded.
 */
#include "document/document.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QScopeGuard>

#include "base/error.h"
#include "base/files.h"
#include "base/hex.h"
#include "document/known_blocks.h"
#include "game/special_graphics.h"
#include "room/offset_list.h"

namespace telvo {

// Members are initialized in the order of their declaration, so `folder_` has to stay declared
// ahead of `settings_` and `room_list_`, which both read files through it.
Document::Document(ProgramFolder folder, Prompter& prompter, NameSwitch name_switch)
    : folder_(std::move(folder)),
      prompter_(prompter),
      name_switch_(name_switch),
      settings_(StoredSettings().LoadSettings()),
      room_list_(ParseOffsetList(ReadFileIfPresent(folder_.File("mdb.txt")))) {}

void Document::EditPreferences(const std::function<void(Settings&)>& change) {
    // A copy, because `change` works on the live settings and the old view is needed for the
    // comparisons and the signal.
    const ViewOptions before = View();
    change(settings_);
    // The light is built into the sheet, so it alone among the view options calls for a rebuild.
    // That happens before `ViewChanged`, whose listeners then find the new sheet.
    if (View().Light != before.Light) {
        BuildGraphicSheet();
        emit GraphicsChanged();
        ReportRoomErrors();
    }
    if (View() != before) emit ViewChanged(before);
    emit PreferencesChanged();
}

void Document::EditView(const std::function<void(ViewOptions&)>& change) {
    EditPreferences([&](Settings& settings) { change(settings.View); });
}

void Document::OpenRom(const RomFile& rom) {
    // The new file is read before any member is assigned, so one that cannot be read leaves the
    // former image open.
    features_ = IdentifyRom(rom.Read());
    rom_ = rom;
    settings_.RomPath = rom.Path();
    emit RomOpened();
}

void Document::RemoveWorkFile() {
    if (rom_.IsOpen()) KillFile(WorkFilePath(), prompter_);
}

BlockMap Document::KnownBlocks(const RomImage& image) const {
    BlockLists lists{.Rooms = room_list_,
                     .LevelEntries = ParseOffsetList(ReadFileIfPresent(folder_.File("level_entries.txt")))};
    for (const QString& offset :
         ParseSpecialGraphicsOffsets(ReadFileIfPresent(folder_.File("special_gfx.txt")))) {
        if (!offset.isEmpty()) lists.SpecialGraphics.push_back(ParseHex(offset));
    }
    // The CRE of the open room, which a patch may choose among several, and the game's own.
    for (const int cre : {room_.CRENumber(), 0}) {
        // The try block stands inside the loop so that a failure with the open room's number still
        // lets number 0 be looked up.
        try {
            lists.CRE.push_back(FindCRE(image, cre, name_switch_ == NameSwitch::Q));
        } catch (const RomError&) {
            // A file that ends before the game's code names no CRE.
        }
    }
    return FindKnownBlocks(image, lists);
}

bool Document::IsListed(RoomId room) const {
    return std::ranges::find(room_list_, room) != room_list_.end();
}

void Document::EditRoom(const std::function<void(Room&)>& change) {
    change(room_);
    emit RoomChanged();
}

// `blocks` is passed on to the listeners without being compared with what `change` did, so the
// caller must make it cover each altered block.
void Document::EditBlocks(QRect blocks, const std::function<void(LevelData&)>& change) {
    change(room_.Level);
    emit BlocksChanged(blocks);
}

void Document::OpenRoom(RoomId room, QPoint first_screen) {
    Load(room, {}, first_screen);
}

void Document::OpenState(StateChoice choice, FirstScreen first_screen) {
    Load(room_.Id, choice, first_screen);
}

void Document::EnterDoor(int block) {
    // Cleared on every way out, exceptions included, so that a room opened later from the list
    // does not count as entered through this door. `Load` runs inside `OpenRoom` below, while the
    // offset is still set.
    const auto forget_door = qScopeGuard([this] { hand_over_.EntryDoorOffset = 0; });
    const RoomDoor* door = room_.DoorAt(block);
    if (door) hand_over_.EntryDoorOffset = hand_over_.StationDoorOffset = door->Offset;
    // By now `StationDoorOffset` holds the door, so the load-station editor can offer it even when
    // its destination is refused here.
    if (!door || !IsListed(door->Record.Destination())) throw Error("Door points to an unrecognized RoomID.");
    OpenRoom(door->Record.Destination(), {door->Record.ScreenX, door->Record.ScreenY});
}

LoadResult Document::LoadOtherRoom(const RomImage& image, RoomId room) const {
    return LoadRoomState(image, room, {}, {.PLMBank = features_.PLMBank, .Switch = name_switch_});
}

void Document::Load(RoomId room, StateChoice choice, FirstScreen first_screen) {
    const RomImage image = rom_.Read();
    // The result stays apart from `room_` until the level files are written. If either step
    // throws, the open room is still the former one.
    LoadResult result =
        LoadRoomState(image, room, choice,
                      {features_.PLMBank, hand_over_.EntryDoorOffset, name_switch_, KnownBlocks(image)});
    WriteLevelFiles(image, result);
    room_ = std::move(result.Loaded);
    settings_.MostRecentRoom = room;
    LoadGraphics(image);

    // The room and its graphics are both in place before the first signal, so no listener sees a
    // new room with old graphics. Messages wait until the views have been told.
    emit RoomLoaded(first_screen);
    emit GraphicsChanged();
    emit RoomChanged();

    // A room that loaded only in part gets this one message. The graphics report and the notices
    // below are for whole rooms.
    if (!room_.IsWhole()) return prompter_.Tell(result.Problem);
    ReportRoomErrors();
    if (!result.Notice.isEmpty()) prompter_.Tell(result.Notice, {}, Icon::Warning);
    if (room_.FX1DoorOffset > 0) {
        prompter_.Tell(
            "You've entered a room that has door-dependent FX1 data.\n"
            "The door you have entered is not the first door in the FX1 list.\n"
            "If changing pointer data for this room with the pointer editor, "
            "do NOT move the data or it will get damaged.\n"
            "If you want to change pointers for this room (and move the related data), "
            "you should refresh the room first by using the Room List instead of a door.",
            {}, Icon::Information);
    }
}

void Document::WriteLevelFiles(const RomImage& image, const LoadResult& result) const {
    if (result.Loaded.Loaded == LoadStage::Nothing) return;
    if (result.Level.Data.empty()) {
        // With no level data, a work file left from the room before would pass for this room's, so
        // it is removed.
        QFile::remove(WorkFilePath());
    } else {
        WriteScratchFile(WorkFilePath(), result.Level.Data);
    }
    if (name_switch_ == NameSwitch::Q) {
        // Unlike the work file, this one gets the level data as the image stores it: `StreamSize`
        // bytes from the state's level pointer on.
        const PcOffset offset = SnesToPc(result.Loaded.CurrentState.LevelDataPointer);
        WriteScratchFile(rom_.SideFile(".qel"), image.From(offset).first(result.Level.StreamSize));
    }
}

bool Document::SaveRoom() {
    Room saved = room_;
    const bool complete = Save(saved, SaveScope::Everything, writes_header_);
    // The copy takes the open room's place even when the level data was declined, along with
    // whatever the save changed in it.
    EditRoom([&](Room& room) { room = std::move(saved); });
    return complete;
}

bool Document::SaveAndReopen(Room altered, SaveScope scope, FirstScreen first_screen) {
    const bool complete = Save(altered, scope, true);
    writes_header_ = true;
    if (complete) {
        // `OpenState` loads the room with the open room's `Id`, so `altered` has to be a copy of
        // that room. Its `Choice` is read after the save, which may have changed it.
        OpenState(altered.Choice, first_screen);
    } else {
        // The state's condition was saved, and may have given it another name.
        EditRoom([&](Room& room) {
            room.States = altered.States;
            room.Choice = altered.Choice;
        });
    }
    return complete;
}

void Document::ConfirmHeaderChange() {
    // Checked before the question, so that the user is not asked to confirm a save that would then
    // be refused.
    rom_.RefuseIfHeaderInDoubt();
    if (!prompter_.AskOkCancel("For this change to happen, TELVO must save and re-open this room!",
                               "Save and Re-Open?")) {
        writes_header_ = false;
        return;
    }
    // Copied before the header is set back below. If the width was edited from 2 to 3 while the
    // room still has 2 screens, the copy keeps 3 and the open room's header returns to 2.
    Room resized = room_;
    resized.ApplyHeaderSize();
    // Should the save not go through, the header must not go on showing a size that the room lacks.
    EditRoom([](Room& room) {
        room.Header.Width = room.ScreensWide;
        room.Header.Height = room.ScreensHigh;
    });
    SaveAndReopen(std::move(resized), SaveScope::Everything, QPoint());
}

bool Document::Save(Room& room, SaveScope scope, bool write_header) {
    rom_.RefuseIfHeaderInDoubt();
    // A save that fails, is declined or writes no level data leaves no figures of an earlier one standing.
    auto without_figures = qScopeGuard([this] { ShowStatus(QCoreApplication::applicationName()); });
    SaveOptions options{scope, write_header, ParseOffsetList(ReadFile(folder_.File("level_entries.txt")))};
    SaveResult result;
    rom_.Edit([&](RomImage& image) {
        // Worked out inside the edit, from the same image that is about to be written, so the
        // block starts match its present contents.
        options.KnownBlocks = KnownBlocks(image);
        result = SaveRoomState(image, room, options, prompter_);
    });
    // No level data was written, so the work file stays as it is and the guard puts the
    // application name in the title strip.
    if (scope == SaveScope::PointersOnly) return true;

    WriteScratchFile(WorkFilePath(), result.Level);
    if (result.LevelDataDeclined) return false;
    const QString used = QString::number(result.UsedSpace);
    without_figures.dismiss();
    // With 1200 used of 1500 this shows "1200 / 1500", and "1200" alone when the space is not
    // known.
    ShowStatus(result.Space ? QString("%1 / %2").arg(used).arg(*result.Space) : used);
    return true;
}

void Document::ChooseGraphicSet(int number) {
    const RomImage image = rom_.Read();
    // Sets are numbered from 1 for the user but from 0 in the state: choosing 29 stores 28, and
    // `ReadGraphics` adds the 1 again.
    EditRoom([&](Room& room) { room.CurrentState.GraphicSet = number - 1; });
    LoadGraphics(image);
    emit GraphicsChanged();
    ReportRoomErrors();
}

void Document::ReloadGraphics(const RomImage& image) {
    LoadGraphics(image);
    emit GraphicsChanged();
    ReportRoomErrors();
}

GraphicSet Document::ReadGraphics(const RomImage& image, const Room& room) const {
    const CRELocation cre = FindCRE(image, room.CRENumber(), name_switch_ == NameSwitch::Q);
    return LoadGraphicSet(image, room.CurrentState.GraphicSet + 1, cre);
}

void Document::LoadGraphics(const RomImage& image) {
    try {
        graphics_ = ReadGraphics(image);
    } catch (const RomError&) {
        graphics_ = {};  // The sheet of an empty set counts as damaged, and is reported as that.
    }
    // Uses `graphics_` and the header in `room_`, so both must be up to date by now; `Load`
    // assigns the room before it calls this method.
    BuildGraphicSheet();
    WriteScratchFile(folder_.File("temp/ttable.bin"), graphics_.TileTable());
    WriteScratchFile(folder_.File("temp/var.bin"), graphics_.SceneryGraphics);
}

void Document::BuildGraphicSheet() {
    sheet_ = GraphicSheet(graphics_, View().Light, room_.Header.IsCeresWithoutCRE());
}

void Document::ReportRoomErrors() {
    if (!sheet_.IsDamaged()) return;
    prompter_.Tell(
        "The following errors were triggered when opening this room.\n\n"
        "[0] Subscript out of Range = Most likely caused by overwriting the graphic sheet.\n",
        "TELVO ran into some problems!", Icon::Critical);
}

void Document::EditClipboard(const std::function<void(BlockClipboard&)>& change) {
    // The listeners are told after each call, whether or not `change` altered a cell.
    change(clipboard_);
    emit ClipboardChanged();
}

}  // namespace telvo
