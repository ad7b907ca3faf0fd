/*
 * Splits a language file into a flat list of items and hands them to the menus of a window by
 * position. Nothing in the file names a menu: the order of `kCaptionOrder` is the only link, so a
 * name that is moved, added or dropped there shifts every caption after it.
 */
#include "shell/language_file.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

#include "base/text.h"

namespace telvo {
namespace {

// clang-format off
constexpr const char* kCaptionOrder[] = {
    "mnuFile", "mnuOpen", "mnuSaveRoom", "mnuSpecial", "mnuLevelToBitmap_0", "mnuPreferences",
    "mnuLanguages", "mnuPreferencesPalettes", "mnuDoSnap", "mnuHotkeys", "mnuExternalPrograms",
    "mnuTestRoomProperties", "mnuEmulator", "mnuSRMFolder", "mnuExit", "mnuEdit", "mnuRoomProperties",
    "mnuStateProperties", "mnuRoomVarData", "mnuFX1", "mnuPointerMenu", "mnuLoadPoints", "mnuSamusPoses",
    "mnuEditSpecial", "mnuFillArea", "mnuGameBehavior", "mnuAddSubtractEP", "mnuPreferencesView",
    "mnuEditorSize", "mnuEditorSizes_0", "mnuEditorSizes_1", "mnuEditorSizes_2", "mnuEditorSizes_4",
    "mnuEditorSizes_5", "mnuEditorSizes_6", "mnuEditorSizes_8", "mnuEditorSizes_9", "mnuEditorSizes_10",
    "mnuEditorSizes_11", "mnuEditorSizes_12", "mnuEditorSizes_13", "mnuTileSize", "mnuViewOptions",
    "mnuBrightness", "mnuLightBulb_0", "mnuLightBulb_1", "mnuLightBulb_2", "mnuTransparentBTS",
    "mnuShowScrollAreas", "mnuDrawPLMBox", "mnuLayer1", "mnuLayer2", "mnuGrid", "mnuViewPLM", "mnuEnemies",
    "mnuShowAll", "mnuTools", "mnuLevelEditor", "mnuScrollEditor", "mnuExceptionEditor", "mnuMapEditor",
    "mnuGraphicsEditor", "mnuSpecial_Layer2", "mnuBackgroundEditor", "mnuLayer2Scroll", "mnuAddLayer2_0",
    "mnuAddLayer2_1", "mnuBeautySalon", "mnuTextEditor", "mnuROMHeader", "mnuAddRemoveHeader_0",
    "mnuAddRemoveHeader_1", "mnuExpandRom", "mnuIPSPatcher_0", "mnuIPSPatcher_2", "mnuIPSPatcher_3",
    "mnuIPSPatcher_4", "mnuFileCompare", "mnuPlugins", "mnuRun", "mnuRunEmulator", "mnuHelp", "mnuAbout",
    "mnuContact", "mnuCheckForUpdates", "mnuTOLA", "mnuOffscreenEnemies", "mnuOffscreenPLM", "mnuEnemy",
    "mnuEnemyMenu", "mnuSplitShip", "mnuPLM", "mnuPLMType", "mnuDoor", "mnuDoorPopOptions_0",
    "mnuDoorPopOptions_1", "mnuJumpToRoomOptions_0", "mnuJumpToRoomOptions_1", "mnuDoorPopOptions_2",
    "mnuPercentKey", "mnuOpenMostRecentRoom",
};
// clang-format on

}  // namespace

QStringList ParseLanguageFile(ByteSpan file) {
    QString text = DecodeText(file);
    // Left in place, the mark would become part of the first item and hide a quote that opens it.
    if (text.startsWith(QChar::ByteOrderMark)) text.remove(0, 1);

    // A quote that is never closed ends with its line, so that it spoils one item only.
    const QRegularExpression item(R"re((?!\z)[ \t]*(?:"([^"\r\n]*)[^,\r\n]*|([^,\r\n]*))(?:,|\r\n?|\n)?)re");
    QStringList items;
    // The lookahead stops the search at the end of the text, so a final separator adds no empty
    // item: "a,,b" with a line end gives "a", "" and "b". What stands between a closing quote and
    // the next separator is dropped.
    for (const QRegularExpressionMatch& match : item.globalMatch(text)) {
        // Only one of the two groups takes part in a match and the other is empty, so joining them
        // gives the item, quoted or not.
        items << match.captured(1) + match.captured(2);
    }
    return items;
}

void SetMenuCaptions(const QObject& window, const QStringList& items) {
    qsizetype index = 0;
    for (const char* name : kCaptionOrder) {
        // Counts before it tests, which skips the title. With three items, `mnuFile` gets item 1,
        // `mnuOpen` item 2, and the loop ends at `mnuSaveRoom`. An empty list ends it at once.
        if (++index >= items.size()) return;
        // A name that the window does not have still uses up its item, so the later ones keep
        // their places.
        QObject* named = window.findChild<QObject*>(name);
        if (auto* menu = qobject_cast<QMenu*>(named)) menu->setTitle(items[index]);
        if (auto* action = qobject_cast<QAction*>(named)) action->setText(items[index]);
    }
}

}  // namespace telvo
