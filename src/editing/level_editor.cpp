/*
 * Joins the room view, the panels around it and the mouse and key handling, and turns commands
 * into calls on them or on the document. Display commands go to a panel, while fills and BTS
 * values go through `EditBlocks` together with the cells they touch. The scroll editor is a view
 * option with its own tile size, so the size in use before it is kept here for the way back.
 */
#include "editing/level_editor.h"

#include "editing/block_rules.h"
#include "editing/bts_panel.h"
#include "editing/clipboard_panel.h"
#include "editing/placement_rules.h"
#include "editing/room_input.h"
#include "editing/scroll_editor_panel.h"
#include "editing/tile_panel.h"
#include "editing/type_panel.h"

namespace telvo {
namespace {

constexpr int kScrollEditorTileSize = 8;

/// Gathers them one block in from the top left corner of what is seen.
void OffscreenToScreen(RoomView& view, ObjectKind kind) {
    // The view's position is negative once it is scrolled, so its negation is the first room pixel
    // that is seen. With the view at (-37, 0) and tiles of 16 pixels, (37, 0) snaps to (32, 0) and
    // the pictures go to (48, 16).
    const QPoint corner = SnapTowardsZero(-view.pos(), kSnapGrid) + QPoint(1, 1) * view.TileSize();
    view.Objects().GatherOffscreen(kind, corner);
}

}  // namespace

// The order of the members matters: they are initialised as declared, and BTS needs Panel while
// Input needs both Panel and Types. The panels belong to `window`; only Input is destroyed with
// this struct.
struct LevelEditor::Parts {
    Parts(Document& document, EditorRequests& requests, QWidget* window)
        : Panel(new RoomPanel(document, requests, window)),
          Tiles(new TilePanel(document, kLowerPanelSize, window)),
          Scrolls(new ScrollEditorPanel(document, requests, kLowerPanelSize, window)),
          Clipboard(new ClipboardPanel(document, window)),
          BTS(new BTSPanel(document, Panel->View(), window)),
          Types(new TypePanel(document, window)),
          Input(document, requests, *Panel, *Types, window) {}

    RoomPanel* Panel;
    TilePanel* Tiles;
    ScrollEditorPanel* Scrolls;
    ClipboardPanel* Clipboard;
    BTSPanel* BTS;
    TypePanel* Types;
    RoomInput Input;
};

LevelEditor::LevelEditor(Document& document, QWidget* window)
    : document_(document),
      parts_(std::make_unique<Parts>(document, *this, window)),
      size_before_scroll_editor_(document.View().TileSize) {}

LevelEditor::~LevelEditor() = default;

QWidget* LevelEditor::FakeFrame1() const {
    return parts_->Panel;
}

QWidget* LevelEditor::Picture1() const {
    return parts_->Tiles;
}

QWidget* LevelEditor::Picture3() const {
    return parts_->Scrolls;
}

QWidget* LevelEditor::ClipboardPage() const {
    return parts_->Clipboard;
}

QWidget* LevelEditor::BTSPage() const {
    return parts_->BTS;
}

QWidget* LevelEditor::TypeSelector() const {
    return parts_->Types;
}

void LevelEditor::SetVisibleSize(QSize pixels) {
    parts_->Panel->SetVisibleSize(pixels);
}

void LevelEditor::ResetTileCursor() {
    parts_->Tiles->ResetTileCursor();
}

void LevelEditor::ShowBlock(int block) {
    parts_->Tiles->ShowBlock(block);
}

void LevelEditor::SetTileSize(int tile_size) {
    parts_->Panel->SetTileSize(tile_size);
}

int LevelEditor::ChosenTileSize() const {
    return document_.View().ScrollEditor ? size_before_scroll_editor_ : document_.View().TileSize;
}

void LevelEditor::ToggleScrollEditor() {
    // The reload comes first, so that an exception leaves the view options and the kept size
    // alone.
    document_.OpenState(document_.CurrentRoom().Choice);
    // On the way in this keeps the current size; on the way out it assigns the kept size to
    // itself. From 16, the view goes to 8 and later back to 16.
    size_before_scroll_editor_ = ChosenTileSize();
    document_.EditView([&](ViewOptions& options) {
        options.ScrollEditor = !options.ScrollEditor;
        options.TileSize = options.ScrollEditor ? kScrollEditorTileSize : size_before_scroll_editor_;
    });
}

void LevelEditor::FillArea() {
    const ViewOptions& options = document_.View();
    if (!options.ShowLayer1 && !options.ShowLayer2) return;
    const QRect cells = RoomCells(document_.CurrentRoom());
    document_.EditBlocks(cells, [&](LevelData& level) {
        // Fills with the clipboard's top left block. The name is qualified because the member
        // function hides the free one.
        telvo::FillArea(level, cells.size(), EditedLayer(options), document_.Clipboard().At(0, 0));
    });
}

void LevelEditor::SetBTS(int block, BTSValue value) {
    const QRect cell = BlockRect(document_.CurrentRoom(), block, 1);
    document_.EditBlocks(cell, [&](LevelData& level) { SetBlockBTS(level, block, value); });
}

void LevelEditor::OffscreenEnemiesToScreen() {
    OffscreenToScreen(parts_->Panel->View(), ObjectKind::Enemy);
}

void LevelEditor::OffscreenPLMsToScreen() {
    OffscreenToScreen(parts_->Panel->View(), ObjectKind::PLM);
}

}  // namespace telvo
