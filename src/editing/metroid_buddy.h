#pragma once

#include <optional>
#include <random>
#include <vector>

#include <QPoint>
#include <QPointF>
#include <QRect>

namespace telvo {

enum class MetroidBuddyState { Away, Mousing, Chasing, Hunting };

/// What the buddy sees at one tick, in the room view's pixels.
struct BuddyWorld {
    QSize Room;
    std::vector<QRect> Enemies;
    QPoint CursorCorner;
};

/// The flight of the little Metroid that keeps the user company.
class MetroidBuddy {
public:
    static constexpr QSize kSize{38, 35};
    /// How many ticks it spends on a target.
    static constexpr int kDwellTime = 800;

    explicit MetroidBuddy(unsigned seed = std::random_device()()) : random_(seed) {}

    MetroidBuddyState Mode() const { return mode_; }
    /// Away, Mousing, Hunting and Away again.
    void NextMode();
    void SeeMouse(QPoint position);
    /// While it follows the mouse, it goes after an enemy that the user lets go of.
    void Chase(int enemy);

    void Tick(const BuddyWorld& world);

    QPoint Target() const { return target_; }
    QPoint Centre() const;
    QRect Rect() const { return {Centre() - QPoint(kSize.width() / 2, kSize.height() / 2), kSize}; }
    /// Which of its three pictures is shown.
    int Frame() const;
    /// Away and out of sight, so that ticks would show nothing.
    bool IsGone() const;

private:
    static constexpr QPoint kHome{-100, -100};

    void ChooseTarget(const BuddyWorld& world);
    void ChoosePrey(const BuddyWorld& world);
    void Move(const BuddyWorld& world);
    int RandomBelow(int limit);

    std::minstd_rand random_;
    MetroidBuddyState mode_ = MetroidBuddyState::Away;
    QPoint mouse_;
    QPoint target_ = kHome;
    QPointF centre_ = kHome;
    QPointF speed_;
    std::optional<int> enemy_ = 0;  ///< Nothing while it hunts a random point.
    int countdown_ = 0;
    int animation_tick_ = 0;
};

}  // namespace telvo
