#include "game/compressed_block.h"

#include <algorithm>
#include <iterator>

#include "base/hex.h"

namespace telvo {
namespace {

constexpr std::uint8_t kFreeByte = 0xFF;

/// A stream that unpacks to more than its kind of block holds has run on over other data.
bool IsDamaged(const Decompressed& stored, int capacity) {
    return std::ssize(stored.Data) > capacity;
}

/// Bytes that do not unpack may be anything, so they count as no stream, and so does a damaged stream.
int StoredStreamSize(const RomImage& image, PcOffset offset, int capacity) {
    const Decompressed stored = image.Decompress(offset);
    return stored.Data.empty() || IsDamaged(stored, capacity) ? 0 : stored.StreamSize;
}

/// Another packer may have made a shorter stream of the same data, which is best left as it is.
bool HoldsAlready(const RomImage& image, const CompressedBlock& block) {
    return image.Decompress(block.Offset).Data == DecompressBytes(block.Stream).Data;
}

bool MayWrite(const RomImage& image, const CompressedBlock& block, Prompter& user) {
    const int size = int(block.Stream.size());
    image.Span(block.Offset, size);  // Throws: no answer would make the image longer.
    const int room = RoomForStream(image, block.Offset, block.Capacity);
    return size <= room ||
           AskToOverwrite(user, QString("The %1 at $%2 will overwrite the data that follows.\n"
                                        "Allowed=%3 | Used=%4\n\n")
                                    .arg(block.Name, PadHex(block.Offset, 6))
                                    .arg(room)
                                    .arg(size));
}

}  // namespace

int RoomForStream(const RomImage& image, PcOffset offset, int capacity) {
    const int stored = StoredStreamSize(image, offset, capacity);
    const ByteSpan rest = image.From(offset + stored);
    const auto used = std::ranges::find_if(rest, [](std::uint8_t byte) { return byte != kFreeByte; });
    return stored + int(used - rest.begin());
}

void TellIfDamaged(Prompter& user, const RomImage& image, const QString& name, PcOffset offset,
                   int capacity) {
    const Decompressed stored = image.Decompress(offset);
    if (!IsDamaged(stored, capacity)) return;
    user.Tell(QString("The stream of the %1 at $%2 is damaged: it unpacks to %3 bytes, and this kind of "
                      "block holds at most %4.\nA save writes only the new stream there.")
                  .arg(name, PadHex(offset, 6))
                  .arg(stored.Data.size())
                  .arg(capacity),
              "Damaged block.", Icon::Warning);
}

bool AskToOverwrite(Prompter& user, const QString& reason) {
    return user.AskBeforeOverwriting(
        reason + "Allow anyway (not recommended if you don't know what you're doing)?", "Overwrite?");
}

bool HoldsSoundStream(const RomImage& image, PcOffset offset, int capacity) {
    return StoredStreamSize(image, offset, capacity) > 0;
}

bool SaveCompressedBlocks(const RomFile& rom, const std::vector<CompressedBlock>& blocks, Prompter& user) {
    const RomImage before = rom.Read();
    std::vector<CompressedBlock> changed;
    std::ranges::remove_copy_if(blocks, std::back_inserter(changed),
                                [&](const CompressedBlock& block) { return HoldsAlready(before, block); });
    const auto may_write = [&](const CompressedBlock& block) { return MayWrite(before, block, user); };
    if (!std::ranges::all_of(changed, may_write)) return false;
    if (changed.empty()) return true;

    rom.Edit([&](RomImage& image) {
        for (const CompressedBlock& block : changed) {
            image.WriteBytes(block.Offset,
                             Bytes(StoredStreamSize(image, block.Offset, block.Capacity), kFreeByte));
        }
        for (const CompressedBlock& block : changed) image.WriteBytes(block.Offset, block.Stream);
    });
    return true;
}

}  // namespace telvo
