#pragma once

#include <QString>

#include "base/hex.h"
#include "rom/rom_image.h"

namespace telvo {

/// The game reads on within a bank, so data that crosses its end is lost. Throws `RomError` for such
/// data, calling it by `name`.
inline void CheckFitsBank(const RomImage& image, PcOffset offset, int length, const QString& name) {
    if (offset + length <= BankEnd(offset)) return;
    image.Fail(QString("The %1 at $%2 would run past the end of its bank.").arg(name, Hex(offset)));
}

}  // namespace telvo
