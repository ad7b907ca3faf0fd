#include "editing/level_editor.h"

#include <QMenu>

#include "editing/room_panel.h"
#include "widgets/controls.h"

namespace telvo {

struct LevelEditor::Parts {
    RoomPanel* Panel;
    QWidget *Tiles, *Scrolls, *Clipboard, *BTS, *Types;
};

LevelEditor::LevelEditor(Document& document, QWidget* window)
    : document_(document),
      parts_(new Parts{new RoomPanel(document, *this, window), Named<QWidget>("Picture1", window),
                       Named<QWidget>("Picture3", window), new QWidget(window), new QWidget(window),
                       new QWidget(window)}) {
    Picture1()->setFixedSize(kLowerPanelSize);
    Picture3()->setFixedSize(kLowerPanelSize);
    auto* menu = Named<QMenu>("mnuEnemy", "&EnemyPop", window);
    menu->addAction("Species")->setObjectName("mnuEnemyMenu");
    menu->addAction("Split Ship When Moved")->setObjectName("mnuSplitShip");
}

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
void LevelEditor::ResetTileCursor() {}
void LevelEditor::SetTileSize(int tile_size) {
    parts_->Panel->SetTileSize(tile_size);
}
int LevelEditor::ChosenTileSize() const {
    return document_.View().TileSize;
}
void LevelEditor::ToggleScrollEditor() {
    document_.EditView([](ViewOptions& options) { options.ScrollEditor = !options.ScrollEditor; });
}
void LevelEditor::FillArea() {}
void LevelEditor::SetBTS(int, BTSValue) {}
void LevelEditor::OffscreenEnemiesToScreen() {}
void LevelEditor::OffscreenPLMsToScreen() {}

}  // namespace telvo
