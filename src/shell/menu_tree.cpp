/*
 * Builds the description of the main window's menus as a tree of plain values, without creating
 * any widgets. Small helpers make items, hidden items, separators and menus, one function puts
 * together each large menu, and MenuTree joins them. Menus::Build later turns the tree into Qt
 * menus and files each entry under its name. Names therefore have to be unique across the whole
 * tree, since a second entry of the same name would replace the first in that lookup.
 */
#include "shell/menu_tree.h"

#include <utility>

namespace telvo {
namespace {

// An empty key gives an empty key sequence, so the item has no shortcut. An ampersand in a caption
// marks the next letter as the mnemonic.
MenuEntry Item(const char* name, const char* caption, const char* key = "") {
    return {.Name = name, .Caption = caption, .Key = key};
}

// A hidden item is still built and can be looked up and bound by its name; it is merely invisible.
// Its caption may be empty, because it is the missing name, not a missing caption, that makes a
// separator.
MenuEntry HiddenItem(const char* name, const char* caption) {
    return {.Name = name, .Caption = caption, .Hidden = true};
}

// Menus::Build looks for the empty name only among the items of a menu. A separator belongs inside
// a Menu call, not at the top level of the tree, where it would be built as a nameless action.
MenuEntry Separator() {
    return {};
}

// Takes the entries in display order, each of them a MenuEntry, so menus nest to any depth. At
// least one is needed: with an empty Items list, Menus::Build would make a plain item instead of a
// menu.
template <typename... Entries>
MenuEntry Menu(const char* name, const char* caption, Entries... items) {
    // The values fill Name, Caption and Items by position, so the order of the fields in MenuEntry
    // matters here. Key and Hidden keep their defaults, and Menus::Build does not look at them for
    // a menu.
    return {name, caption, {std::move(items)...}};
}

// clang-format off

MenuEntry FileMenu() {
    // Where a numbered group has a separator inside it, the separator uses up a number. After
    // mnuLevelToBitmap_0 the separator stands for 1, so the next item is mnuLevelToBitmap_2;
    // likewise mnuLanguage_3 is followed by mnuLanguage_5. Closing such a gap would change names
    // by which the items are looked up.
    return Menu("mnuFile", "&File",
        Item("mnuOpen", "&Open New ROM"),
        Item("mnuSaveRoom", "&Save Room", "Ctrl+S"),
        Separator(),
        Menu("mnuSpecial", "&Special",
            Item("mnuLevelToBitmap_0", "&Level to Bitmap"),
            Separator(),
            Item("mnuLevelToBitmap_2", "Entire Area to Bitmap (slow and glitchy)")),
        Menu("mnuPreferences", "&Preferences",
            Menu("mnuLanguages", "&Language",
                Item("mnuLanguage_0", "English"),
                Item("mnuLanguage_1", "Suomi"),
                Item("mnuLanguage_2", "Français"),
                Item("mnuLanguage_3", "Latin"),
                Separator(),
                HiddenItem("mnuLanguage_5", "")),
            Menu("mnuPreferencesPalettes", "&Palette Format",
                Item("mnuPaletteType_0", "&TPL"),
                Item("mnuPaletteType_1", "&YY-Char"),
                Item("mnuPaletteType_2", "&FaTILEty")),
            Item("mnuDoSnap", "&Snap Enemies to Grid"),
            Item("mnuHotkeys", "&Hotkeys"),
            Menu("mnuExternalPrograms", "&Run Settings",
                Item("mnuTestRoomProperties", "&Test Room Options"),
                Item("mnuEmulator", "Emulator"),
                Item("mnuSRMFolder", "SRM Folder"))),
        Separator(),
        Item("mnuExit", "&Exit"));
}

// The submenu has the same caption as the one in the File menu, but a name of its own, which keeps
// the two apart in the lookup.
MenuEntry EditMenu() {
    return Menu("mnuEdit", "&Edit",
        Item("mnuRoomProperties", "&Room Properties"),
        Item("mnuStateProperties", "&State Properties"),
        Item("mnuRoomVarData", "&RoomVar Data (State)"),
        Item("mnuFX1", "&FX1"),
        Item("mnuPointerMenu", "&Pointers"),
        Separator(),
        Item("mnuLoadPoints", "&Area Load Stations"),
        Item("mnuSamusPoses", "&Samus Poses"),
        Separator(),
        Menu("mnuEditSpecial", "&Special",
            Item("mnuFillArea", "&Fill Area"),
            Item("mnuGameBehavior", "&Game Behavior"),
            Item("mnuAddSubtractEP", "&Enemy/PLM (+/-)")));
}

// Names and captions can differ widely: mnuGrid reads "BTS", and this menu itself is
// mnuPreferencesView. Captions and their mnemonics also repeat, as in the two "&Large" sizes, so
// only the name identifies an item. The numbers of mnuTileSizes are the tile sizes themselves, not
// positions: mnuTileSizes_16 is "16x16".
MenuEntry ViewMenu() {
    return Menu("mnuPreferencesView", "&View",
        Menu("mnuEditorSize", "&Window",
            Item("mnuEditorSizes_0", "&Standard (2x1)"),
            Item("mnuEditorSizes_1", "&Large (2x2 auto-hide menu)"),
            Item("mnuEditorSizes_2", "&Large (2x2)"),
            Separator(),
            Item("mnuEditorSizes_4", "&X-Large (3x2)"),
            Item("mnuEditorSizes_5", "&X-Large (3x2 auto-hide menu)"),
            Item("mnuEditorSizes_6", "&Custom AutoHide"),
            Item("mnuEditorSizes_7", "&Custom"),
            Item("mnuEditorSizes_8", "&XXL (4x3)"),
            Item("mnuEditorSizes_9", "&XXL (4x3 auto-hide menu)"),
            Item("mnuEditorSizes_10", "&XXXL (5x4)"),
            Item("mnuEditorSizes_11", "&XXXL (5x4 auto-hide menu)"),
            Item("mnuEditorSizes_12", "&XXXXL (6x5)"),
            Item("mnuEditorSizes_13", "&XXXXL (6x5 auto-hide menu)")),
        Menu("mnuTileSize", "&Tile Size",
            Item("mnuTileSizes_4", "4x4"),
            Item("mnuTileSizes_8", "8x8"),
            Item("mnuTileSizes_16", "16x16"),
            Item("mnuTileSizes_24", "24x24"),
            Item("mnuTileSizes_32", "32x32")),
        Menu("mnuViewOptions", "&Options",
            Menu("mnuBrightness", "&Brightness",
                Item("mnuLightBulb_0", "&Normal"),
                Item("mnuLightBulb_1", "&Bright"),
                Item("mnuLightBulb_2", "&Blazing")),
            Item("mnuTransparentBTS", "&Transparent BTS"),
            Item("mnuShowScrollAreas", "&Show Scroll Areas"),
            Item("mnuDrawPLMBox", "&Draw Box Around PLM")),
        Separator(),
        Item("mnuLayer1", "Layer 1", "F1"),
        Item("mnuLayer2", "Layer 2", "F2"),
        Item("mnuGrid", "BTS", "F3"),
        Item("mnuViewPLM", "PLM", "F4"),
        Item("mnuEnemies", "Enemies", "F5"),
        Item("mnuShowAll", "Show All", "F6"));
}

// The numbers count within a group, not within the menu: mnuAddLayer2_0 is the third item of its
// submenu.
MenuEntry ToolsMenu() {
    return Menu("mnuTools", "&Tools",
        Item("mnuLevelEditor", "&Level Editor"),
        Item("mnuScrollEditor", "&Scroll Editor (refreshes room)"),
        Item("mnuExceptionEditor", "&Special Level Format Editor"),
        Item("mnuMapEditor", "&Map Editor"),
        Item("mnuGraphicsEditor", "&Graphics Editor"),
        Menu("mnuSpecial_Layer2", "&Background Editor",
            Item("mnuBackgroundEditor", "&EDIT BG (non-Layer 2)"),
            Item("mnuLayer2Scroll", "&BG/Layer 2 SCROLLING"),
            Item("mnuAddLayer2_0", "&ADD Layer 2 Background"),
            Item("mnuAddLayer2_1", "&REMOVE Layer 2 Background")),
        Item("mnuBeautySalon", "&Beauty Salon"),
        Item("mnuTextEditor", "&Text Editor"),
        Separator(),
        Menu("mnuROMHeader", "&Header",
            Item("mnuAddRemoveHeader_0", "&Add Header"),
            Item("mnuAddRemoveHeader_1", "&Remove Header")),
        Item("mnuExpandRom", "&Expand Rom"),
        Menu("mnuIPS", "&IPS",
            Item("mnuIPSPatcher_0", "IPS Patcher"),
            Separator(),
            Item("mnuIPSPatcher_2", "Create a patch"),
            Item("mnuIPSPatcher_3", "Apply a patch"),
            Item("mnuIPSPatcher_4", "Apply entire folder")),
        Item("mnuFileCompare", "&File Compare"),
        Separator(),
        Item("mnuPlugins", "PLUG-INS"));
}

MenuEntry HelpMenu() {
    return Menu("mnuHelp", "&Help",
        Item("mnuAbout", "&About"),
        Item("mnuContact", "&Contact"),
        HiddenItem("mnuCheckForUpdates", "&Check for updates"),
        HiddenItem("mnuTOLA", "&Telvo On-Line Access (TOLA)"),
        Separator(),
        Item("mnuOffscreenEnemies", "Offscreen Enemies to Screen"),
        Item("mnuOffscreenPLM", "Offscreen PLM's to Screen"));
}

}  // namespace

// Each call builds a new tree and returns it by value, so a caller may change its copy freely.
std::vector<MenuEntry> MenuTree() {
    return {
        FileMenu(), EditMenu(), ViewMenu(), ToolsMenu(), HelpMenu(),

        // Nothing opens these. They take the captions that the language files have for them.
        Menu("mnuRun", "&Run",
            Item("mnuRunEmulator", "Test Room")),
        Menu("mnuHome", "Home",
            Item("mnuMakeHome", "Make this my home")),
        Menu("mnuPercentKey", "&% Key",
            Item("mnuOpenMostRecentRoom", "Open Most Recent Room")),
        Menu("mnuPLM", "&PLMPop",
            Item("mnuPLMType", "&Type")),
        Menu("mnuDoor", "&DoorPop",
            Item("mnuDoorPopOptions_0", "Clone Door"),
            Menu("mnuDoorPopOptions_1", "Enter Room",
                Item("mnuJumpToRoomOptions_0", "&Save First"),
                Item("mnuJumpToRoomOptions_1", "&Don't Save")),
            Item("mnuDoorPopOptions_2", "Door Editor")),
    };
}

// clang-format on

}  // namespace telvo
