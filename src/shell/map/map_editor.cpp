/*
 * Holds the area map being edited and turns the signals of the canvas and the panel into changes
 * to it. The panel supplies the brush and the coloured tiles, and the canvas supplies the cells.
 * Cell edits change `map_` and then redraw the whole picture through `DrawAreaMap`. `LoadMap` must
 * run before there is a map to work on.
 */
#include "shell/map/map_editor.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "shell/connect_command.h"
#include "shell/map/map_canvas.h"
#include "shell/map/map_panel.h"
#include "shell/map/map_saving.h"
#include "shell/map/room_from_map1.h"
#include "shell/map/snapshots.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr char kShipIcon[] = ":/ui/ship_icon.png";

/// How far right of its cell's edge the icon is held while it is dragged.
constexpr int kShipGrip = 2;

/// The cells of a straight line, without the first.
std::vector<QPoint> CellsAfter(QPoint from, QPoint to) {
    // The longer side sets the number of steps, so that no cell is skipped, and each point is
    // rounded to the nearest cell. From (0, 0) to (3, 1) that gives (1, 0), (2, 1) and (3, 1). For
    // equal ends there are no steps, hence no division by zero and an empty list.
    const QPoint way = to - from;
    const int steps = std::max(std::abs(way.x()), std::abs(way.y()));
    std::vector<QPoint> cells;
    for (int step = 1; step <= steps; ++step) cells.push_back(from + way * step / double(steps));
    return cells;
}

}  // namespace

MapEditor::MapEditor(Document& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      canvas_(new MapCanvas(QImage(kShipIcon))),
      panel_(new MapPanel(document, QImage(kShipIcon))) {
    QLayout* contents = Row({Column({canvas_, panel_, Stretch()}), Stretch()});
    contents->setContentsMargins(0, 0, 0, 0);
    setLayout(contents);
    hide();

    const auto on = [this](const auto* sender, auto signal, auto command) {
        ConnectCommand(sender, signal, this, document_.User(), command);
    };
    connect(canvas_, &TileGrid::Pressed, this, &MapEditor::Press);
    connect(canvas_, &TileGrid::Moved, this, &MapEditor::Track);
    // Ends the stroke, so that no line is drawn across the cells passed with Shift held.
    connect(canvas_, &MapCanvas::Crossed, this, [this] { stroke_.reset(); });
    connect(canvas_, &TileGrid::FlipKeyPressed, this, &MapEditor::Flip);
    connect(canvas_, &MapCanvas::MoveRoomKeyPressed, this, [this](QPoint cell) {
        // Only the side effect is wanted: it releases the toggle, or the next click would move the
        // room once more.
        panel_->TakeMoveRoomRequest();
        MoveRoom(cell);
    });
    on(canvas_, &MapCanvas::OpenRoomKeyPressed, [this](QPoint cell) { OpenRoomAt(cell); });
    on(canvas_, &MapCanvas::SnapshotKeyPressed, [this] { TakeSnapshot(); });

    connect(panel_, &MapPanel::LookChanged, this, &MapEditor::DrawAreaMap);
    on(panel_, &MapPanel::LoadRequested, [this] { LoadMap(); });
    on(panel_, &MapPanel::SaveRequested, [this] { SaveMap(document_, map_); });
    on(panel_, &MapPanel::MapPatchRequested, [this] { OfferMapPatch(document_); });
    on(panel_, &MapPanel::ShipDropped, [this](QWidget* target, QPoint position) {
        if (target == canvas_) PlaceShip(position);
    });

    // `MoveRoom` does not touch the outline itself, which is placed anew on this signal.
    connect(&document, &Document::RoomChanged, this, &MapEditor::PlaceRoomOnAreaMap);
}

void MapEditor::LoadMap() {
    // All that can fail on reading comes before the first change to a member, which is how the old
    // map survives an error.
    const RomImage image = document_.Rom().Read();
    const AreaMap map = LoadAreaMap(image, document_.CurrentRoom().Header.Region);
    const ByteSpan graphics = MapTileGraphics(image);
    const auto ship = map.Area == kShipArea ? std::optional(LoadShipMapPosition(image)) : std::nullopt;

    // Must be set before the graphics: `SetTileGraphics` emits `LookChanged`, which draws `map_`
    // at once. For an area without the ship, `ship` is empty, which hides the icon and disables
    // dragging it.
    map_ = map;
    panel_->SetTileGraphics(graphics);
    panel_->EnableShipIcon(ship.has_value());
    canvas_->PlaceShip(ship);
    PlaceRoomOnAreaMap();
}

void MapEditor::TakeSnapshot() {
    SaveMapSnapshot(document_, canvas_->Picture(), map_.Area);
}

void MapEditor::Press(QPoint cell, Qt::MouseButton button) {
    // Asked on every press, whichever the button, so one request serves one click. The answer is
    // kept until the next press, for `Track`.
    press_moved_room_ = panel_->TakeMoveRoomRequest();
    stroke_.reset();
    if (press_moved_room_) {
        MoveRoom(cell);
    } else if (button == Qt::RightButton) {
        panel_->SetBrush(map_.At(cell));
    } else {
        Paint(cell);
        stroke_ = cell;
    }
}

void MapEditor::Track(QPoint cell, Qt::MouseButtons buttons) {
    // Painting needs the left button alone. Any other state ends the stroke, so the next one does
    // not start with a line from the old place.
    if (buttons == Qt::LeftButton && !press_moved_room_) return PaintStroke(cell);
    stroke_.reset();
    panel_->Magnify(canvas_->AroundCursor());
}

void MapEditor::Paint(QPoint cell) {
    map_.At(cell) = panel_->Brush();
    DrawAreaMap();
}

void MapEditor::PaintStroke(QPoint cell) {
    const MapCell brush = panel_->Brush();
    // Without a stroke, as after crossing with Shift, only the cell reached is painted. If the
    // mouse is still in the cell painted last, the list is empty.
    for (const QPoint passed : stroke_ ? CellsAfter(*stroke_, cell) : std::vector{cell})
        map_.At(passed) = brush;
    stroke_ = cell;
    DrawAreaMap();
}

void MapEditor::Flip(QPoint cell, Qt::Orientation orientation) {
    // A reference into `map_`, so the flip changes the map in place and leaves the brush alone.
    TilemapWord& word = map_.At(cell).Word;
    orientation == Qt::Horizontal ? word.FlipAcross() : word.FlipDown();
    DrawAreaMap();
}

void MapEditor::MoveRoom(QPoint cell) {
    if (RefuseTopRow(cell)) return;
    document_.EditRoom([&](Room& room) { MoveRoomOnMap(room.Header, cell); });
}

void MapEditor::OpenRoomAt(QPoint cell) {
    if (RefuseTopRow(cell)) return;
    // Searches the area of the map that is shown. One match opens directly, and only several bring
    // up the chooser.
    const std::vector<RoomId> rooms =
        RoomsAtMapPoint(document_.Rom().Read(), document_.RoomList(), map_.Area, cell);
    if (rooms.empty()) return document_.User().Tell("No rooms found for this point!");
    if (rooms.size() == 1) return document_.OpenRoom(rooms.front());

    RoomFromMap1 chooser(document_, rooms, window());
    if (chooser.exec() == QDialog::Accepted) document_.OpenRoom(chooser.ChosenRoom());
}

bool MapEditor::RefuseTopRow(QPoint cell) {
    if (cell.y() > 0) return false;
    document_.User().Tell("Top row of map doesn't link to any rooms.", "No rooms here.");
    return true;
}

void MapEditor::PlaceShip(QPoint drop) {
    // Takes the grip off before looking up the cell, then goes back to pixels, so the ship is
    // stored at the corner of a cell and not where it was dropped.
    const QPoint position = canvas_->CellAt(drop - QPoint(kShipGrip, 0)) * kMapCellPixels;
    // Written before the icon moves, so that an error leaves the icon where it was.
    document_.Rom().Edit([&](RomImage& image) { SaveShipMapPosition(image, position); });
    canvas_->PlaceShip(position);
    // The mouse has come to the map with the icon, and the keys act where it was let go.
    canvas_->PointAt(drop);
}

void MapEditor::DrawAreaMap() {
    canvas_->SetPicture(panel_->Tiles().DrawAreaMap(map_, document_.Preferences().RevealHiddenTiles));
    // Comes after the new picture is set, because the magnifier copies its cells from the canvas.
    panel_->Magnify(canvas_->AroundCursor());
}

void MapEditor::PlaceRoomOnAreaMap() {
    canvas_->OutlineRoom(RoomMapCells(document_.CurrentRoom().Header));
}

}  // namespace telvo
