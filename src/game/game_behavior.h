#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "game/behavior_table.h"
#include "rom/rom_image.h"

namespace telvo {

/// A working copy of every value in `behavior_table.h`. It holds the stored bytes, so whatever is not set
/// is written back as it was read.
class GameBehavior {
public:
    /// Red, green and blue. A stored one may be more than the five bits that the console uses.
    using Intensities = std::array<int, 3>;

    explicit GameBehavior(const RomImage& image);
    void Write(RomImage& image) const;

    int Get(GameValue value) const;
    void Set(GameValue value, int number);

    Intensities Color(const BlendTable& table, int index) const;
    void SetColor(const BlendTable& table, int index, Intensities color);

private:
    std::map<PcOffset, std::uint8_t> bytes_;
};

}  // namespace telvo
