#pragma once

#include <vector>

#include <QString>

#include "base/bytes.h"
#include "base/prompter.h"
#include "rom/codec.h"
#include "rom/rom_file.h"

// The game packs its compressed blocks without a byte to spare, so one that grows damages its neighbour.

namespace telvo {

/// A stream that is to replace the one at `Offset`.
struct CompressedBlock {
    QString Name;  ///< What the user is told it is: "CRE tile table".
    PcOffset Offset = 0;
    Bytes Stream;
    /// The most that its kind of block holds. A stored stream that unpacks to more is damaged: it runs on
    /// over whatever lies behind it.
    int Capacity = kLargestBlock;
};

/// How long a stream at `offset` may be: the one found there, and the free bytes that follow it. A stored
/// stream that unpacks to more than `capacity` bytes counts as none.
int RoomForStream(const RomImage& image, PcOffset offset, int capacity);

/// Tells the user when the stream of the `name` at `offset` unpacks to more than `capacity` bytes.
void TellIfDamaged(Prompter& user, const RomImage& image, const QString& name, PcOffset offset, int capacity);

/// Asks whether to write data that is longer than its room, after `reason` if there is one.
bool AskToOverwrite(Prompter& user, const QString& reason = {});

/// Whether the bytes at `offset` unpack, to a stream that is not damaged.
bool HoldsSoundStream(const RomImage& image, PcOffset offset, int capacity);

/// Writes all the blocks or, when one is too long and the user declines, none. A block whose data the
/// image holds already stays as it is. What a shorter stream leaves of the old one becomes free space,
/// so that the block can grow again; of a damaged one, nothing past the new stream is touched.
bool SaveCompressedBlocks(const RomFile& rom, const std::vector<CompressedBlock>& blocks, Prompter& user);

}  // namespace telvo
