/*
 * Shows the buddy as a child widget on top of the room view and animates it by timer. `NextMode`
 * starts the timer. Each timeout gathers the view's size, the cursor and the enemies' rectangles
 * into a `BuddyWorld`, lets the buddy take one step in it, and moves the widget along.
 */
#include "editing/buddy_sprite.h"

#include <chrono>
#include <iterator>

#include <QPainter>

namespace telvo {
namespace {

constexpr std::chrono::milliseconds kTick(10);

}  // namespace

BuddySprite::BuddySprite(RoomView& view) : QWidget(&view), view_(view), timer_(new QTimer(this)) {
    setObjectName("MetroidImage1");
    // Lets clicks and mouse moves reach the room view underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(buddy_.Rect());
    for (int frame = 0; frame < std::ssize(frames_); ++frame) {
        frames_[frame].load(QString(":/ui/buddy_%1.png").arg(frame));
    }
    timer_->setObjectName("SystemTimer1");
    connect(timer_, &QTimer::timeout, this, &BuddySprite::AnimateMetroidBuddy);
}

QString BuddySprite::NextMode() {
    buddy_.NextMode();
    timer_->start(kTick);
    if (buddy_.Mode() == MetroidBuddyState::Away) return "Metroid Away";
    return buddy_.Mode() == MetroidBuddyState::Hunting ? "Metroid Hunting" : "Metroid Mousing";
}

void BuddySprite::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, frames_[buddy_.Frame()]);
}

void BuddySprite::AnimateMetroidBuddy() {
    BuddyWorld world{view_.size(), {}, view_.CursorFrame().topLeft()};
    for (int enemy = 0; enemy < view_.Objects().Count(ObjectKind::Enemy); ++enemy) {
        world.Enemies.push_back(view_.Objects().Rect({ObjectKind::Enemy, enemy}));
    }
    // Kept from before the tick, so that a repaint is requested only when the picture changes.
    const int frame = buddy_.Frame();
    buddy_.Tick(world);
    move(buddy_.Rect().topLeft());
    if (buddy_.Frame() != frame) update();
    if (buddy_.IsGone()) timer_->stop();
}

}  // namespace telvo
