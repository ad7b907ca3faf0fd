/*
 * Slides the room view behind a smaller viewport by moving it as a child widget. The two bars hold
 * the only record of the position, counted in blocks, so scrolling goes through them: they clamp
 * the value and report a change to MoveView. A new room, tile size or visible size goes through
 * SetRoomViewSize, which fits the view and the bars' ranges before it places the view.
 */
#include "editing/room_panel.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include <QWheelEvent>

#include "base/rounding.h"
#include "widgets/controls.h"

namespace telvo {
namespace {

constexpr QSize kStandardSize(512, 256);
constexpr QColor kBeyondRoomColor(48, 48, 52);

// A bar with nothing to scroll has a maximum of 0 and counts as standing at its start, which
// avoids dividing by zero.
double RelativePosition(const QScrollBar& bar) {
    return bar.maximum() > 0 ? double(bar.value()) / bar.maximum() : 0;
}

}  // namespace

RoomPanel::RoomPanel(Document& document, EditorRequests& requests, QWidget* parent)
    : QWidget(parent),
      document_(document),
      viewport_(new QWidget(this)),
      view_(new RoomView(document, viewport_)),
      across_(MakeScrollBar("MapHScroll1", Qt::Horizontal, 0, kScreenBlocks)),
      down_(MakeScrollBar("MapVScroll1", Qt::Vertical, 0, kScreenBlocks)),
      corner_button_(MakeButton("MapClicker", "%", "Open Most Recent Room")) {
    setObjectName("FakeFrame1");
    SetBackColor(viewport_, kBeyondRoomColor);

    for (QWidget* control : std::initializer_list<QWidget*>{across_, down_, corner_button_}) {
        control->setParent(this);
        control->setFocusPolicy(Qt::NoFocus);
    }

    connect(corner_button_, &QPushButton::clicked, &requests, &EditorRequests::MostRecentRoomRequested);
    connect(across_, &QScrollBar::valueChanged, this, &RoomPanel::MoveView);
    connect(down_, &QScrollBar::valueChanged, this, &RoomPanel::MoveView);
    // The ranges must fit the new room first, because a bar cuts a value down to the maximum it
    // has at that moment.
    connect(&document, &Document::RoomLoaded, this, [this](FirstScreen first_screen) {
        SetRoomViewSize();
        if (first_screen) ScrollTo(*first_screen * kScreenBlocks);
    });
    connect(&document, &Document::RoomChanged, this, &RoomPanel::SetRoomViewSize);
    connect(&document, &Document::ViewChanged, this, [this](const ViewOptions& before) {
        if (before.TileSize != view_->TileSize()) SetRoomViewSize();
    });
    SetVisibleSize(kStandardSize);
}

void RoomPanel::SetVisibleSize(QSize pixels) {
    // The bars lie outside the visible area: 512 by 256 visible pixels make a panel of 529 by 273.
    setFixedSize(pixels + QSize(kBarThickness, kBarThickness));
    viewport_->resize(pixels);
    across_->setGeometry(0, pixels.height(), pixels.width(), kBarThickness);
    down_->setGeometry(pixels.width(), 0, kBarThickness, pixels.height());
    corner_button_->setGeometry(pixels.width(), pixels.height(), kBarThickness, kBarThickness);
    SetRoomViewSize();
}

void RoomPanel::ScrollTo(QPoint cell) {
    across_->setValue(cell.x());
    down_->setValue(cell.y());
}

void RoomPanel::SetTileSize(int tile_size) {
    document_.EditView([&](ViewOptions& options) {
        options.ScrollEditor = false;
        options.TileSize = tile_size;
    });
    ScrollTo({0, 0});
}

void RoomPanel::Zoom(int steps) {
    // Both positions must be read before SetTileSize, which scrolls to the top left corner.
    const double across = RelativePosition(*across_);
    const double down = RelativePosition(*down_);
    SetTileSize(std::clamp(view_->TileSize() + steps * kTileSizeStep, kSmallestTileSize, kLargestTileSize));
    // Counts on the bars having their new maxima by now. A bar at 10 of 40 whose maximum becomes
    // 60 goes to 15.
    ScrollTo({Round(across_->maximum() * across), Round(down_->maximum() * down)});
}

void RoomPanel::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    const bool sideways = std::abs(turn.x()) > std::abs(turn.y()) || event->modifiers() & Qt::ShiftModifier;
    // Past the application, which would hand a turn that the bar ignores back to this panel.
    static_cast<QObject*>(sideways ? across_ : down_)->event(event);
}

void RoomPanel::SetRoomViewSize() {
    const Room& room = document_.CurrentRoom();
    const int tile_size = view_->TileSize();
    view_->resize(RoomRect(room, tile_size).size());
    // Only whole blocks count as seen, so the last column can always be scrolled fully into view.
    // A room 40 blocks wide at tile size 16 in 512 pixels gives 40 - 32 = 8, and a room that fits
    // gives 0.
    across_->setMaximum(std::max(0, room.RoomWidthBlocks() - VisibleSize().width() / tile_size));
    down_->setMaximum(std::max(0, room.RoomHeightBlocks() - VisibleSize().height() / tile_size));
    // The bars signal only a changed value. With a new tile size the same cell lies at another
    // pixel, so the view has to be placed here as well.
    MoveView();
}

void RoomPanel::MoveView() {
    view_->move(-FirstCell() * view_->TileSize());
}

}  // namespace telvo
