/*
 * Paints the room at the document's tile size and translates between pixels and cells. Signals
 * from the document ask for repaints, of the affected area when only blocks changed and of the
 * whole widget otherwise. The mouse's place is kept in the parent's coordinates, and the cell
 * under it is worked out anew at each request. Painting goes layer by layer within each exposed
 * rectangle: room, objects, liquid, cursor frame.
 */
#include "editing/room_view.h"

#include <algorithm>

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "base/hex.h"
#include "widgets/canvas.h"

namespace telvo {
namespace {

constexpr int kFrameThickness = 2;
constexpr QColor kLiquidColor(40, 110, 255, 90);
constexpr QColor kSurfaceColor(150, 210, 255);

}  // namespace

RoomView::RoomView(Document& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      renderer_(QImage(document.Folder().File("bts_special.gif"))),
      objects_(document, *this) {
    setObjectName("Picture2");
    // Qt no longer clears the background, so paintEvent has to cover every exposed pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);

    const auto update_all = [this] { update(); };
    connect(&document, &Document::RoomChanged, this, update_all);
    connect(&document, &Document::GraphicsChanged, this, update_all);
    connect(&document, &Document::ViewChanged, this, update_all);
    connect(&document, &Document::BlocksChanged, this,
            [this](QRect blocks) { update(WithMarks(PixelsOf(blocks), TileSize())); });
    connect(&document, &Document::RoomLoaded, this, [this] { ShowLiquid(false); });
}

QPoint RoomView::CellAt(QPoint position) const {
    const auto nearest = [this](int pixel, int length) {
        // With a width of 512 and tile size 16, pixel -5 gives column 0 and pixel 600 gives 511 /
        // 16 = 31. The lower bound is applied last, so a length of 0 still gives 0 and not -1.
        return std::max(0, std::min(pixel, length - 1)) / TileSize();
    };
    return {nearest(position.x(), width()), nearest(position.y(), height())};
}

void RoomView::PointAt(QPoint position) {
    pointer_ = mapToParent(position);
    setFocus();
}

int RoomView::CursorBlock() const {
    return document_.CurrentRoom().BlockAt(CursorCell().x(), CursorCell().y());
}

void RoomView::EditCursorBlock(const std::function<void(LevelData&, int)>& change) {
    // A QRect made from two corners includes both, so the same cell twice is an area of one block.
    document_.EditBlocks({CursorCell(), CursorCell()},
                         [&](LevelData& level) { change(level, CursorBlock()); });
}

void RoomView::SetCursorFrame(QRect frame) {
    if (frame == cursor_frame_) return;
    // UpdateFrame works on the current `cursor_frame_`, so it runs once to wipe the old frame and
    // again to draw the new one.
    UpdateFrame();
    cursor_frame_ = frame;
    UpdateFrame();
}

void RoomView::UpdateFrame() {
    // Only the border is repainted: a frame of 32 by 32 leaves out the 28 by 28 pixels inside it.
    const QRect inside = cursor_frame_ - (QMargins() + kFrameThickness);
    update(QRegion(cursor_frame_) - QRegion(inside));
}

void RoomView::ShowLiquid(bool shown) {
    shown = shown && document_.CurrentRoom().HasLiquidSurface();
    if (shown == shows_liquid_) return;
    shows_liquid_ = shown;
    update();
}

bool RoomView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const auto object = objects_.At(help->pos());
    // An empty text makes Qt hide a tooltip that is still showing.
    QToolTip::showText(help->globalPos(), object ? PadHex(object->Index, 2) : QString(), this);
    return true;
}

void RoomView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& area : event->region()) {
        // Qt copies straight into a rectangle, but hands any other shape to its threads row by row.
        painter.setClipRect(area);
        renderer_.DrawRoom(document_.CurrentRoom(), document_.Sheet(), document_.View(), area, buffer_);
        painter.drawImage(area.topLeft(), buffer_, QRect(QPoint(), area.size()));
        objects_.Paint(painter, area);
        // The liquid is translucent and fills the full width on each pass. Without the clip it
        // would be blended again over rectangles already painted.
        if (shows_liquid_) PaintLiquid(painter);
        DrawCursorFrame(painter, cursor_frame_);
    }
}

void RoomView::PaintLiquid(QPainter& painter) const {
    const Room& room = document_.CurrentRoom();
    if (!room.HasLiquidSurface()) return;
    // Scales from the block's own pixels to the view's: at twice `kBlockPixels`, a start of 100
    // lies at 200. Multiplying first keeps the fraction from being lost too early.
    const int top = room.CurrentFX1->SurfaceStart * TileSize() / kBlockPixels;
    painter.fillRect(0, top, width(), height(), kLiquidColor);
    painter.fillRect(0, top, width(), 1, kSurfaceColor);
}

}  // namespace telvo
