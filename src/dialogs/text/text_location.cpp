/*
 * Keeps one fixed table that ties each entry of the text editor's list to its kind, help text,
 * length limit and escape text. The list is filled with the table's item strings, and the string
 * picked there is looked up in the same table to get its entry back. The strings therefore serve
 * as keys and have to stay distinct.
 */
#include "dialogs/text/text_location.h"

#include "game/text/area_names.h"
#include "game/text/item_pickup_text.h"

namespace telvo {
namespace {

constexpr const char* kGreenHelp =
    "Acceptable scripts are:\n<MOVIE1>\n<MOVIE2>\n<MOVIE3>\n<MOVIE4>\n<WAIT>\n\n"
    "------------------\n"
    "<NEW> - (added automatically by other scripts)";

constexpr const char* kEscapeHelp =
    "Acceptable scripts are:\n<END>\n\n"
    "------------------\n"
    "! is only allowed in Tourian\n"
    "------------------\n"
    "Support for this text sucks... Sorry.  Use at your own risk.";

constexpr const char* kAreaNameHelp =
    "What you see is what you get:\n0123456789%.?!\nABCDEFGHIJKLMN\nOPQRSTUVWXYZ";

constexpr const char* kEngineHelp =
    "Homemade text engine:\nSee QTEhelp.txt for reference.\n\n\n"
    "*Make sure you have patched QTE.IPS!!!*";

constexpr const char* kItemPickupHelp =
    "What you see is what you get:\n0123456789%,.?!\nABCDEFGHIJKLMN\nOPQRSTUVWXYZ\n\n"
    "@ = morphball\n* = unrecognized character";

// Fields left out of a row take the defaults of `TextLocation`, so "Green Text" has a limit of 0,
// which means none. The first row is also the fallback of the lookup.
constexpr TextLocation kLocations[] = {
    {"Green Text", TextKind::Green, kGreenHelp},
    {"Ceres Escape", TextKind::Escape, kEscapeHelp, 0, kCeresEscape},
    {"Tourian Escape", TextKind::Escape, kEscapeHelp, 0, kTourianEscape},
    {"Area Names", TextKind::AreaName, kAreaNameHelp, kAreaNameLength},
    {"Wembry Text Engine", TextKind::Engine, kEngineHelp},
    {"Item Pick-Ups", TextKind::ItemPickup, kItemPickupHelp, kItemPickupLength},
};

}  // namespace

QStringList TextLocationItems(bool has_text_engine) {
    QStringList items;
    for (const TextLocation& location : kLocations) {
        // The pick-up text cannot be written, so it is not offered.
        if (location.Kind == TextKind::ItemPickup) continue;
        // Without the engine the list has four items, with it five.
        if (location.Kind != TextKind::Engine || has_text_engine) items << location.Item;
    }
    return items;
}

const TextLocation& FindTextLocation(const QString& item) {
    for (const TextLocation& location : kLocations) {
        if (item == location.Item) return location;
    }
    // Reached when nothing matches, such as the empty text of a combo box with no selection.
    return kLocations[0];
}

}  // namespace telvo
