#pragma once

#include <memory>

#include <QSize>
#include <QWidget>

#include "document/document.h"
#include "editing/editor_requests.h"
#include "editing/room_panel.h"

namespace telvo {

/// The room view with all its tools. It makes their panels as children of `window`, which places them,
/// keeps them disabled until there is a room, and answers the signals of `EditorRequests`. The enemy pop-up
/// `mnuEnemy` is a child of `window` too.
///
/// It must be destroyed before the window's children are, as a member of the window is.
class LevelEditor : public EditorRequests {
public:
    static constexpr int kScrollBarThickness = RoomPanel::kBarThickness;
    /// Of the tile panel and the scroll editor's panel.
    static constexpr QSize kLowerPanelSize{529, 128};

    LevelEditor(Document& document, QWidget* window);
    ~LevelEditor() override;

    QWidget* FakeFrame1() const;  ///< The room view with its scroll bars.
    QWidget* Picture1() const;    ///< The tile panel.
    QWidget* Picture3() const;    ///< The scroll editor's panel.
    /// For the side panel: two pages of 266 x 300 pixels, and a strip of 266 x 76 below them.
    QWidget* ClipboardPage() const;
    QWidget* BTSPage() const;
    QWidget* TypeSelector() const;

    /// How many pixels of the room are seen. `FakeFrame1` is larger by its scroll bars.
    void SetVisibleSize(QSize pixels);
    void ResetTileCursor();
    /// Brings a block of the tile panel into view and frames it. The clipboard stays as it is.
    void ShowBlock(int block);

    /// Leaves the scroll editor and shows the room's top left corner. Unsaved edits stay.
    void SetTileSize(int tile_size);
    /// The size to mark in the menu and to store: in the scroll editor, the one in use before it.
    int ChosenTileSize() const;
    /// Loads the room again, which drops unsaved edits. Throws `Error`.
    void ToggleScrollEditor();

    void FillArea();
    void SetBTS(int block, BTSValue value);
    void OffscreenEnemiesToScreen();
    void OffscreenPLMsToScreen();

private:
    struct Parts;

    Document& document_;
    std::unique_ptr<Parts> parts_;
    int size_before_scroll_editor_;
};

}  // namespace telvo
