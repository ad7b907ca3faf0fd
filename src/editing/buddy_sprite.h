#pragma once

#include <array>

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "editing/metroid_buddy.h"
#include "editing/room_view.h"

namespace telvo {

/// Shows the Metroid buddy over the room view. Its timer runs only until the buddy is gone.
class BuddySprite : public QWidget {
public:
    explicit BuddySprite(RoomView& view);

    MetroidBuddy& Buddy() { return buddy_; }
    /// Gives the name of the new mode.
    QString NextMode();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AnimateMetroidBuddy();

    RoomView& view_;
    MetroidBuddy buddy_;
    std::array<QPixmap, 3> frames_;
    QTimer* timer_;
};

}  // namespace telvo
