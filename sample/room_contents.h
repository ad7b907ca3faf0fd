#pragma once

#include <cstdint>
#include <vector>

#include <QPoint>

#include "free_space.h"
#include "room/populations.h"
#include "room/state_record.h"
#include "room_plan.h"

namespace telvo::sample {

/// Writes the lists that the states point to: enemies, allowed species, PLMs and FX1.
class RoomContents {
public:
    explicit RoomContents(RomImage& image);

    /// Fills in those pointers of a state. `places` are where things can stand, and `entrances` the
    /// pointers of the doors that lead into the room.
    void Furnish(StateRecord& state, const RoomPlan& room, std::vector<QPoint> places,
                 const std::vector<std::uint16_t>& entrances);

    /// Gives a further state of a room its own enemies.
    void Populate(StateRecord& state, const RoomPlan& room, std::vector<QPoint> places, int state_number);

private:
    std::vector<PLMEntry> ChoosePLMs(const RoomPlan& room, std::vector<QPoint>& places);
    std::uint16_t AddFX1(const RoomPlan& room, const std::vector<std::uint16_t>& entrances);

    Stretch enemies_;
    Stretch enemy_sets_;
    Stretch plms_;
    Stretch scroll_changes_;
    Stretch fx1_;
    std::uint16_t item_count_ = 0;
    std::uint16_t door_count_ = 0;
};

/// The game's code that lands the gunship, whose heights the editor rewrites when the ship is moved.
void AddGunshipCode(RomImage& image);

}  // namespace telvo::sample
