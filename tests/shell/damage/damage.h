#pragma once

#include "base/bytes.h"
#include "rom/address.h"
#include "shell/damage/dice.h"

namespace telvo {

/// Replaces about one byte in `spacing`, often by a value at the edge of a range.
void Scramble(Bytes& file, PcOffset begin, PcOffset end, int spacing, Dice& dice);

/// A file after one of the things that can befall it: changed bytes, a lost or a doubled end, a wipe.
Bytes Damaged(Bytes file, Dice& dice);

}  // namespace telvo
