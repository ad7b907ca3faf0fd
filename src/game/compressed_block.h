#pragma once

#include <vector>

#include <QString>

#include "base/bytes.h"
#include "base/prompter.h"
#include "rom/block_map.h"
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

/// Why the stream stored at `offset` cannot be trusted to end where it does: it unpacks to more than
/// `capacity` bytes, or it runs on over the start of another of the `known` blocks. Empty when it can be
/// trusted, and when it does not unpack at all.
QString StreamDamage(const RomImage& image, const BlockMap& known, PcOffset offset, int capacity);

/// Of a stored block, what an editor keeps: at most what its kind holds, so that its save writes a block
/// of the right size.
Bytes KeptOfBlock(Bytes unpacked, int capacity);

/// How long a stream at `offset` may be: the one found there, and the free bytes that follow it up to
/// the next known block. A stored stream that does not unpack or is damaged counts as none.
int RoomForStream(const RomImage& image, const BlockMap& known, PcOffset offset, int capacity);

/// Tells the user when the stream of the `name` at `offset` is damaged.
void TellIfDamaged(Prompter& user, const RomImage& image, const BlockMap& known, const QString& name,
                   PcOffset offset, int capacity);

/// Asks whether to write data that is longer than its room, after `reason` if there is one.
bool AskToOverwrite(Prompter& user, const QString& reason = {});

/// Whether the bytes at `offset` unpack, to a stream that is not damaged.
bool HoldsSoundStream(const RomImage& image, const BlockMap& known, PcOffset offset, int capacity);

/// Writes all the blocks or, when one is too long and the user declines, none. A block whose data the
/// image holds already stays as it is. What a shorter stream leaves of the old one becomes free space,
/// so that the block can grow again; of a damaged one, nothing past the new stream is touched.
bool SaveCompressedBlocks(const RomFile& rom, const BlockMap& known,
                          const std::vector<CompressedBlock>& blocks, Prompter& user);

}  // namespace telvo
