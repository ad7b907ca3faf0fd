/*
 * Turns the mouse's place into steps of at most one block each way and passes them to the panel.
 * In wheel scrolling a timer repeats the direction last given to Steer, so the view moves on while
 * the mouse rests. Edge scrolling steps only when it is called, and a single-shot timer limits its
 * pace.
 */
#include "editing/view_scroller.h"

#include <chrono>

namespace telvo {
namespace {

constexpr QSize kSignSize(64, 64);
constexpr std::chrono::milliseconds kWheelTick(17);
constexpr std::chrono::milliseconds kEdgePause(10);
/// Nearer to the panel's centre than this, the mouse does not scroll.
constexpr int kRestingDistance = 50;

// Each comparison counts as 0 or 1: 50 gives 1, 49 gives 0 and -50 gives -1.
int WheelStep(int from_centre) {
    return (from_centre >= kRestingDistance) - (from_centre <= -kRestingDistance);
}

// With 32 cells seen from cell 10 on, cell 42 gives 1, cell 41 gives 0 and cell 9 gives -1.
int EdgeStep(int cell, int first_seen, int seen) {
    return (cell >= first_seen + seen) - (cell < first_seen);
}

}  // namespace

ViewScroller::ViewScroller(RoomPanel& panel)
    : panel_(panel), sign_(new Canvas("WheelScrollerImage1", kSignSize, Qt::transparent)) {
    sign_->setParent(&panel);
    sign_->SetPicture(QImage(":/ui/wheel_scroller.png"));
    // The sign lies over the room view, which must still get the mouse events beneath it.
    sign_->setAttribute(Qt::WA_TransparentForMouseEvents);
    sign_->hide();
    QObject::connect(&wheel_timer_, &QTimer::timeout, [this] { WheelScrollTick(); });
    edge_pause_.setSingleShot(true);
}

void ViewScroller::StartWheelScrolling() {
    // A room smaller than the panel gets the sign at its own centre.
    const QSize seen = panel_.View().size().boundedTo(panel_.VisibleSize());
    sign_->move(seen.width() / 2 - sign_->width() / 2, seen.height() / 2 - sign_->height() / 2);
    sign_->show();
    panel_.View().setCursor(Qt::SizeAllCursor);
}

void ViewScroller::Steer(QPoint position) {
    from_centre_ = panel_.View().mapTo(&panel_, position) - QPoint(panel_.width() / 2, panel_.height() / 2);
    // Starting a running timer would begin its interval again, so quick mouse moves could hold off
    // every tick.
    if (!wheel_timer_.isActive()) wheel_timer_.start(kWheelTick);
}

void ViewScroller::StopWheelScrolling() {
    wheel_timer_.stop();
    sign_->hide();
    panel_.View().unsetCursor();
}

void ViewScroller::WheelScrollTick() {
    panel_.ScrollTo(panel_.FirstCell() + QPoint(WheelStep(from_centre_.x()), WheelStep(from_centre_.y())));
}

void ViewScroller::DragEdgeScroll(QPoint corner) {
    if (edge_pause_.isActive()) return;
    edge_pause_.start(kEdgePause);
    const int size = panel_.View().TileSize();
    const QPoint first = panel_.FirstCell();
    const QSize seen = panel_.VisibleSize();
    panel_.ScrollTo(first + QPoint(EdgeStep(corner.x() / size, first.x(), seen.width() / size),
                                   EdgeStep(corner.y() / size, first.y(), seen.height() / size)));
}

}  // namespace telvo
