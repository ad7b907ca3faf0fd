/*
 * Spoils a file in ways that the dice choose, from single changed bytes to a cut end or one value
 * throughout. Three of the eight throws scatter changes over the whole file.
 */
#include "shell/damage/damage.h"

#include <algorithm>

namespace telvo {

void Scramble(Bytes& file, PcOffset begin, PcOffset end, int spacing, Dice& dice) {
    // Steps run from 1 to 2 * spacing - 1, so they average spacing; a spacing of 1 visits every
    // byte.
    for (PcOffset at = begin + dice.Below(spacing); at < end; at += 1 + dice.Below(2 * spacing - 1)) {
        file.at(at) = std::uint8_t(dice.OneIn(2) ? dice.Below(0x100) : dice.Among({0x00, 0x7F, 0x80, 0xFF}));
    }
}

Bytes Damaged(Bytes file, Dice& dice) {
    const int size = int(file.size());
    switch (dice.Below(8)) {
        case 0:
            file.resize(dice.Below(size));
            break;
        case 1:
            file.resize(dice.Below(std::min(size, 20)));
            break;
        case 2:
            file.resize(size + dice.Below(size), 0xFF);
            break;
        case 3:
            std::ranges::fill(file, dice.Among<std::uint8_t>({0x00, 0xFF}));
            break;
        case 4:
            // Most formats keep their sizes and counts near the start.
            Scramble(file, 0, std::min(size, 64), 12, dice);
            break;
        default:
            Scramble(file, 0, size, dice.Among({1, 10, 100}), dice);
    }
    return file;
}

}  // namespace telvo
