#pragma once

#include <QStringList>

namespace telvo {

/// The bytes whose bits mean something else in each area, and one whose bits do not.
enum class BitKind { Bosses, AnimateTiles, PaletteFX, CBits };

/// The captions of the eight bits, from $80 down to $01. A bit without a known use may have none.
QStringList LabelBitChecks(int area, BitKind kind);

}  // namespace telvo
