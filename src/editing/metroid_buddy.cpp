/*
 * Steers a small animated sprite one tick at a time. A tick advances the animation, chooses a
 * target pixel from the mode and the world it is given, and then moves towards it. The mode
 * changes by command, when a chased enemy is lost, or when the stay at a chased enemy is over.
 */
#include "editing/metroid_buddy.h"

#include <algorithm>
#include <iterator>

#include "base/rounding.h"

namespace telvo {
namespace {

constexpr double kMaxSpeed = 3;
constexpr double kThrust = 0.2;
constexpr double kBrake = 0.1;

constexpr int kTicksPerFrame = 20;
constexpr int kFrames[] = {0, 1, 2, 1, 1};
// Ticks 0 to 80 give the indices 0 to 4, and the last entry is shown for tick 80 alone. More than
// 100 ticks would read past the table.
constexpr int kAnimationTicks = 81;

double Accelerated(double speed, int centre, int target) {
    const int direction = centre < target ? 1 : -1;
    // Measured along the way to the target, so that one rule serves both directions. Flying away
    // at -1 gives -0.8 after the thrust and -0.7 after the brake. At 2.9 the thrust still applies,
    // so the speed can pass the limit a little, to 3.1.
    double towards = speed * direction;
    if (towards < kMaxSpeed) towards += kThrust;
    if (towards < 0) towards += kBrake;
    return towards * direction;
}

}  // namespace

void MetroidBuddy::NextMode() {
    using enum MetroidBuddyState;
    mode_ = mode_ == Away ? Mousing : mode_ == Hunting ? Away : Hunting;
}

void MetroidBuddy::SeeMouse(QPoint position) {
    mouse_ = position;
}

void MetroidBuddy::Chase(int enemy) {
    if (mode_ != MetroidBuddyState::Mousing && mode_ != MetroidBuddyState::Chasing) return;
    mode_ = MetroidBuddyState::Chasing;
    enemy_ = enemy;
    countdown_ = kDwellTime;
}

void MetroidBuddy::Tick(const BuddyWorld& world) {
    animation_tick_ = (animation_tick_ + 1) % kAnimationTicks;
    ChooseTarget(world);
    Move(world);
}

QPoint MetroidBuddy::Centre() const {
    return {Round(centre_.x()), Round(centre_.y())};
}

int MetroidBuddy::Frame() const {
    return kFrames[animation_tick_ / kTicksPerFrame];
}

bool MetroidBuddy::IsGone() const {
    return mode_ == MetroidBuddyState::Away && Rect().right() < 0 && Rect().bottom() < 0;
}

void MetroidBuddy::ChooseTarget(const BuddyWorld& world) {
    using enum MetroidBuddyState;
    // Another room may have fewer enemies.
    const bool lost_enemy = enemy_ && *enemy_ >= std::ssize(world.Enemies);
    if (mode_ == Chasing && lost_enemy) mode_ = Mousing;

    if (mode_ == Away) {
        target_ = kHome;
    } else if (mode_ == Mousing || world.Enemies.empty()) {
        target_ = mouse_;
    } else {
        if (mode_ == Hunting && (countdown_ == 0 || lost_enemy)) ChoosePrey(world);
        // While a random point is hunted, the target set by ChoosePrey stays.
        if (!enemy_) return;
        const QRect picture = world.Enemies[*enemy_];
        target_ = picture.topLeft() + QPoint(picture.width() / 2, 0);
    }
}

void MetroidBuddy::ChoosePrey(const BuddyWorld& world) {
    countdown_ = kDwellTime;
    if (world.Enemies.size() > 1) {
        // Entry 0 is never picked among several: three enemies give 1 or 2. A single enemy takes
        // turns with a random point.
        enemy_ = 1 + RandomBelow(int(world.Enemies.size()) - 1);
    } else if (!enemy_) {
        enemy_ = 0;
    } else {
        enemy_.reset();
        target_ = {RandomBelow(world.Room.width()), RandomBelow(world.Room.height())};
    }
}

void MetroidBuddy::Move(const BuddyWorld& world) {
    // The countdown runs only while the rounded centre is exactly on the target, so the time of
    // the flight does not count.
    if (Centre() != target_) {
        speed_ = {Accelerated(speed_.x(), Centre().x(), target_.x()),
                  Accelerated(speed_.y(), Centre().y(), target_.y())};
        centre_ += speed_;
    } else if (mode_ == MetroidBuddyState::Hunting) {
        countdown_ = std::max(countdown_ - 1, 0);
    } else if (mode_ == MetroidBuddyState::Chasing && --countdown_ == 0) {
        mode_ = MetroidBuddyState::Mousing;
        mouse_ = world.CursorCorner;
    }
}

int MetroidBuddy::RandomBelow(int limit) {
    // A limit of 0 would divide by zero; it is taken as 1 and gives 0.
    return int(random_() % std::max(limit, 1));
}

}  // namespace telvo
