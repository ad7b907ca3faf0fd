/*
 * Connects the menu items that decide what the level editor shows: layers and markings,
 * brightness, window size and tile size. Ticks are read from the view options or the level editor
 * when asked for, and clicks on layers, markings and brightness write through Document::EditView,
 * so no state is kept here.
 */
#include "shell/commands/commands.h"
#include "shell/telvo.h"
#include "widgets/controls.h"

namespace telvo {
namespace {

// Pairs a menu item with the option it switches, so that one function can connect them all.
struct ViewFlag {
    const char* Item;
    bool ViewOptions::*Flag;
};

/// What "Show All" turns on.
constexpr ViewFlag kLayers[] = {
    {"mnuLayer1", &ViewOptions::ShowLayer1},   {"mnuLayer2", &ViewOptions::ShowLayer2},
    {"mnuGrid", &ViewOptions::ShowBTS},        {"mnuViewPLM", &ViewOptions::ShowPLMs},
    {"mnuEnemies", &ViewOptions::ShowEnemies},
};

// Kept apart from the layers so that "Show All" leaves these as they are.
constexpr ViewFlag kOptions[] = {
    {"mnuTransparentBTS", &ViewOptions::TransparentBTS},
    {"mnuShowScrollAreas", &ViewOptions::ShowScrollAreas},
    {"mnuDrawPLMBox", &ViewOptions::BoxAroundPLMs},
};

void ConnectFlag(Telvo& window, ViewFlag flag) {
    Document& document = window.Doc();
    // The flag is a parameter and must be copied into the handlers, which run after this function
    // has returned. The document may be captured by reference, as it belongs to the window.
    window.Menu().BindChecked(
        flag.Item, [&, flag] { return document.View().*flag.Flag; },
        [&, flag] { document.EditView([&](ViewOptions& view) { view.*flag.Flag ^= true; }); });
}

void ConnectSizes(Telvo& window) {
    for (int size = 0; size < kEditorSizeCount; ++size) {
        // This number stands for a line in the menu and has no item to bind.
        if (size == kEditorSizeSeparator) continue;
        const QString item = ElementName("mnuEditorSizes", size);
        window.Menu().BindChoice(item, &Settings::EditorSize, size);
        window.Bind(item, [&] {
            window.ArrangeEditor();
            window.Editor().ResetTileCursor();
        });
    }
    for (const int size : {4, 8, 16, 24, 32}) {
        // The item's number is the tile size itself. The size is copied because the loop's
        // variable is gone when the item is chosen.
        window.Menu().BindChecked(
            ElementName("mnuTileSizes", size), [&, size] { return window.Editor().ChosenTileSize() == size; },
            [&, size] {
                window.ShowLevelEditor();
                window.Editor().SetTileSize(size);
            });
    }
}

}  // namespace

void ConnectViewCommands(Telvo& window) {
    Document& document = window.Doc();
    ConnectSizes(window);
    for (const Brightness light : {Brightness::Normal, Brightness::Bright, Brightness::Blazing}) {
        window.Menu().BindChecked(
            ElementName("mnuLightBulb", int(light)), [&, light] { return document.View().Light == light; },
            [&, light] { document.EditView([&](ViewOptions& view) { view.Light = light; }); });
    }
    for (const ViewFlag& option : kOptions) ConnectFlag(window, option);
    for (const ViewFlag& layer : kLayers) ConnectFlag(window, layer);
    // Sets the flags instead of flipping them, so layers that are already shown stay on, and does
    // so in a single edit of the view.
    window.Bind("mnuShowAll", [&] {
        document.EditView([](ViewOptions& view) {
            for (const ViewFlag& layer : kLayers) view.*layer.Flag = true;
        });
    });
}

}  // namespace telvo
