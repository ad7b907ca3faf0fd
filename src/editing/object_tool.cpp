/*
 * Carries a drag of an enemy or PLM from press to release. A press either opens a pop-up or
 * records a grab, moves show where the object would land, and the release writes the new place
 * into the room. One function computes the landing place for both, so the frame shown and the
 * place stored agree. Changes to the room, the zoom or the visibility of the pictures end the
 * grab, because its index and rectangle may no longer fit.
 */
#include "editing/object_tool.h"

#include <utility>

#include "editing/placement_rules.h"
#include "widgets/controls.h"

namespace telvo {

ObjectTool::ObjectTool(Document& document, EditorRequests& requests, RoomView& view, ViewScroller& scroller,
                       QWidget* window)
    : document_(document),
      requests_(requests),
      view_(view),
      scroller_(scroller),
      enemy_menu_(Named<QMenu>("mnuEnemy", "&EnemyPop", window)) {
    QAction* species = enemy_menu_->addAction("Species");
    species->setObjectName("mnuEnemyMenu");
    // The menu leaves out a separator that nothing follows.
    enemy_menu_->addSeparator()->setObjectName("mnuSpacer1A");
    split_ship_ = enemy_menu_->addAction("Split Ship When Moved");
    split_ship_->setObjectName("mnuSplitShip");
    split_ship_->setCheckable(true);

    connect(species, &QAction::triggered, this,
            [this] { emit requests_.SpeciesEditorRequested(menu_enemy_); });
    connect(&document, &Document::RoomChanged, this, [this] { grab_.reset(); });
    // Brightness or the other layers leave the pictures where they are.
    connect(&document, &Document::ViewChanged, this, [this](const ViewOptions& before) {
        const ViewOptions& now = document_.View();
        if (now.TileSize != before.TileSize || now.ShowEnemies != before.ShowEnemies ||
            now.ShowPLMs != before.ShowPLMs) {
            grab_.reset();
        }
    });
}

void ObjectTool::Press(RoomObject object, const QMouseEvent& event) {
    grab_.reset();
    const QRect picture = view_.Objects().Rect(object);
    if (object.Kind == ObjectKind::Enemy) {
        if (event.button() != Qt::LeftButton) return ShowEnemyMenu(object.Index, event.pos());
    } else if (event.button() == Qt::RightButton || event.type() == QEvent::MouseButtonDblClick) {
        const QRect first_block(view_.mapToGlobal(picture.topLeft()), QSize(1, 1) * view_.TileSize());
        emit requests_.PLMPopUpRequested(object.Index, first_block);
        return;
    }
    // The rectangle is where the picture is shown now, displaced or not. Later positions are all
    // measured from this one start, so rounding does not add up during the drag.
    grab_ = Grab{object, picture, event.pos(), event.button()};
}

void ObjectTool::Move(const QMouseEvent& event) {
    if (!grab_ || event.buttons() != Qt::LeftButton || view_.ShowsLiquid()) return;
    // Stays set once the mouse has moved, so that coming back to the start still counts as a drag.
    grab_->Moved |= event.pos() != grab_->Position;
    if (!grab_->Moved) return;
    const QRect drop = DropRect(*grab_, event.pos());
    if (grab_->Object.Kind == ObjectKind::PLM) view_.Objects().Displace(grab_->Object, drop.topLeft());
    view_.SetCursorFrame(drop);
    scroller_.DragEdgeScroll(drop.topLeft());
}

std::optional<RoomObject> ObjectTool::Release(const QMouseEvent& event) {
    // Another button that goes up on the way leaves the drag as it is.
    if (!grab_ || event.button() != grab_->Button) return std::nullopt;
    // The grab is taken out first, because a RoomChanged signal during the edits below would reset
    // `grab_`.
    const std::optional<Grab> grab = std::exchange(grab_, std::nullopt);
    const RoomObject object = grab->Object;
    const bool is_enemy = object.Kind == ObjectKind::Enemy;
    // An enemy that was merely clicked keeps its entry. A PLM let go with just Shift held keeps
    // its entry too, while its picture stays where the drag left it.
    const bool stays = is_enemy ? !grab->Moved : event.modifiers() == Qt::ShiftModifier;
    if (stays || view_.ShowsLiquid()) return object;

    const QRect drop = DropRect(*grab, event.pos());
    const int tile_size = view_.TileSize();
    if (is_enemy) {
        // The edit must come before Displace, which records the entry's home. A home recorded
        // earlier would no longer match, and the layer would drop the displacement on RoomChanged.
        document_.EditRoom([&](Room& room) {
            PlaceEnemy(room.EnemyPopulation, object.Index, drop, tile_size, split_ship_->isChecked());
        });
        // A place just beyond the left or the top is stored as one far outside, out of the mouse's reach.
        view_.Objects().Displace(object, drop.topLeft());
    } else {
        // Counted from the home place and not from the grab, since the picture may have been
        // displaced before. With tiles of 16, a home at x = 32 and a drop at 80 give 3 columns.
        const QPoint blocks = (drop.topLeft() - view_.Objects().HomeRect(object).topLeft()) / tile_size;
        document_.EditRoom([&](Room& room) { MovePLM(room.PLMPopulation[object.Index], blocks); });
        view_.Objects().PutBack(object);
    }
    return object;
}

QRect ObjectTool::DropRect(const Grab& grab, QPoint position) const {
    const QPoint drag = position - grab.Position;
    const QPoint corner = grab.Object.Kind == ObjectKind::Enemy
                              ? EnemyDropCorner(grab.Picture, drag, document_.Preferences().SnapEnemiesToGrid)
                              : PLMDropCorner(grab.Picture, drag, view_.TileSize());
    return {corner, grab.Picture.size()};
}

void ObjectTool::ShowEnemyMenu(int enemy, QPoint position) {
    // Kept for the species action, which is triggered after this call has returned.
    menu_enemy_ = enemy;
    split_ship_->setVisible(document_.CurrentRoom().EnemyPopulation[enemy].IsGunshipPart());
    enemy_menu_->popup(view_.mapToGlobal(position));
}

}  // namespace telvo
