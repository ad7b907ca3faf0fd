#pragma once

#include <vector>

#include <QString>

#include "base/bytes.h"
#include "base/prompter.h"
#include "rom/rom_file.h"

// The game packs its compressed blocks without a byte to spare, so one that grows damages its neighbour.

namespace telvo {

/// A stream that is to replace the one at `Offset`.
struct CompressedBlock {
    QString Name;  ///< What the user is told it is: "CRE tile table".
    PcOffset Offset = 0;
    Bytes Stream;
};

/// How long a stream at `offset` may be: the one found there, and the free bytes that follow it.
int RoomForStream(const RomImage& image, PcOffset offset);

/// Asks whether to write data that is longer than its room, after `reason` if there is one.
bool AskToOverwrite(Prompter& user, const QString& reason = {});

/// Writes all the blocks or, when one is too long and the user declines, none. A block whose data the
/// image holds already stays as it is. What a shorter stream leaves of the old one becomes free space,
/// so that the block can grow again.
bool SaveCompressedBlocks(const RomFile& rom, const std::vector<CompressedBlock>& blocks, Prompter& user);

}  // namespace telvo
