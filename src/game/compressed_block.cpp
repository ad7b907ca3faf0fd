/*
 * Replaces compressed streams in the ROM and guards the data that lies behind them. A save drops
 * the blocks whose data is stored already, measures the room for the others and asks the user
 * about those that are too long. The file is edited after that, so a refusal leaves it as it was.
 * One damage test, on the unpacked size and the known blocks, decides throughout whether a stored
 * stream's length counts; a damaged stream is taken to be 0 bytes long.
 */
#include "game/compressed_block.h"

#include <algorithm>
#include <iterator>

#include "base/hex.h"

namespace telvo {
namespace {

constexpr std::uint8_t kFreeByte = 0xFF;

// The reason is a clause without a capital or a full stop, because `TellIfDamaged` sets it into a
// sentence. An empty result also covers bytes that do not unpack, so a caller that needs a stream
// has to test for that itself.
QString DamageOf(const Decompressed& stored, const BlockMap& known, PcOffset offset, int capacity) {
    if (stored.Data.empty()) return {};
    if (std::ssize(stored.Data) > capacity) {
        return QString("it unpacks to %1 bytes, and this kind of block holds at most %2")
            .arg(stored.Data.size())
            .arg(capacity);
    }
    // A stream of $120 bytes at $1000, with the next block at $1100, is said to end 32 bytes past
    // that start.
    if (const auto next = known.FirstBlockWithin(offset, offset + stored.StreamSize)) {
        return QString("it runs on over the start of the %1 at $%2, and ends %3 bytes past it")
            .arg(BlockKindName(next->Kind), PadHex(next->Start, 6))
            .arg(offset + stored.StreamSize - next->Start);
    }
    return {};
}

/// Bytes that do not unpack may be anything, so they count as no stream, and so does a damaged stream.
int StoredStreamSize(const RomImage& image, const BlockMap& known, PcOffset offset, int capacity) {
    const Decompressed stored = image.Decompress(offset);
    return stored.Data.empty() || !DamageOf(stored, known, offset, capacity).isEmpty() ? 0
                                                                                       : stored.StreamSize;
}

/// Another packer may have made a shorter stream of the same data, which is best left as it is. Of a
/// damaged stream, an editor holds only what its kind of block holds, and an unedited save writes nothing.
bool HoldsAlready(const RomImage& image, const CompressedBlock& block) {
    return KeptOfBlock(image.Decompress(block.Offset).Data, block.Capacity) ==
           DecompressBytes(block.Stream).Data;
}

bool MayWrite(const RomImage& image, const BlockMap& known, const CompressedBlock& block, Prompter& user) {
    const int size = int(block.Stream.size());
    image.Span(block.Offset, size);  // Throws: no answer would make the image longer.
    const int room = RoomForStream(image, known, block.Offset, block.Capacity);
    return size <= room ||
           AskToOverwrite(user, QString("The %1 at $%2 will overwrite the data that follows.\n"
                                        "Allowed=%3 | Used=%4\n\n")
                                    .arg(block.Name, PadHex(block.Offset, 6))
                                    .arg(room)
                                    .arg(size));
}

}  // namespace

QString StreamDamage(const RomImage& image, const BlockMap& known, PcOffset offset, int capacity) {
    return DamageOf(image.Decompress(offset), known, offset, capacity);
}

Bytes KeptOfBlock(Bytes unpacked, int capacity) {
    // This only ever shortens: a block below its capacity is not filled up with zeros.
    if (std::ssize(unpacked) > capacity) unpacked.resize(capacity);
    return unpacked;
}

int RoomForStream(const RomImage& image, const BlockMap& known, PcOffset offset, int capacity) {
    const int stored = StoredStreamSize(image, known, offset, capacity);
    // Without a usable stream the search starts at `offset` itself, so the room is 0 unless free
    // bytes lie right there.
    const ByteSpan rest = image.From(offset + stored);
    const auto used = std::ranges::find_if(rest, [](std::uint8_t byte) { return byte != kFreeByte; });
    // A stream of 100 bytes with 20 bytes of $FF behind it has room for 120. If nothing but $FF
    // follows, the search ends at the end of `rest`, and all of that counts.
    const int room = stored + int(used - rest.begin());
    // The next block may itself begin with $FF, which the search takes for free space, so its
    // start limits the room.
    const auto next = known.FirstBlockWithin(offset, offset + room);
    return next ? next->Start - offset : room;
}

void TellIfDamaged(Prompter& user, const RomImage& image, const BlockMap& known, const QString& name,
                   PcOffset offset, int capacity) {
    const QString damage = StreamDamage(image, known, offset, capacity);
    if (damage.isEmpty()) return;
    user.Tell(QString("The stream of the %1 at $%2 is damaged: %3.\nA save writes only the new stream there.")
                  .arg(name, PadHex(offset, 6), damage),
              "Damaged block.", Icon::Warning);
}

bool AskToOverwrite(Prompter& user, const QString& reason) {
    // The question is joined on directly, so a reason has to bring its own line breaks, as the one
    // in `MayWrite` does.
    return user.AskBeforeOverwriting(
        reason + "Allow anyway (not recommended if you don't know what you're doing)?", "Overwrite?");
}

bool HoldsSoundStream(const RomImage& image, const BlockMap& known, PcOffset offset, int capacity) {
    return StoredStreamSize(image, known, offset, capacity) > 0;
}

bool SaveCompressedBlocks(const RomFile& rom, const BlockMap& known,
                          const std::vector<CompressedBlock>& blocks, Prompter& user) {
    rom.RefuseIfHeaderInDoubt();
    const RomImage before = rom.Read();
    std::vector<CompressedBlock> changed;
    std::ranges::remove_copy_if(blocks, std::back_inserter(changed),
                                [&](const CompressedBlock& block) { return HoldsAlready(before, block); });
    const auto may_write = [&](const CompressedBlock& block) { return MayWrite(before, known, block, user); };
    // This stops at the first refusal, so the user is not asked about the remaining blocks.
    if (!std::ranges::all_of(changed, may_write)) return false;
    // Nothing to write is a success, not a refusal.
    if (changed.empty()) return true;

    rom.Edit([&](RomImage& image) {
        // All old streams are cleared before any new one is written. In a single pass, clearing a
        // later block could wipe the end of a new stream that the user allowed to run into it, and
        // a new stream could spoil the old one before its length is measured.
        for (const CompressedBlock& block : changed) {
            // When 80 bytes replace 100, the last 20 stay $FF, which `RoomForStream` counts as
            // free next time. For a damaged stream the size is 0, and nothing is cleared.
            image.WriteBytes(block.Offset,
                             Bytes(StoredStreamSize(image, known, block.Offset, block.Capacity), kFreeByte));
        }
        for (const CompressedBlock& block : changed) image.WriteBytes(block.Offset, block.Stream);
    });
    return true;
}

}  // namespace telvo
