/*
 * Writes data into an image only where it still holds free bytes, and throws otherwise. Single
 * values and compressed blocks go to places that the caller names, while a `Stretch` hands out
 * places from a cursor that only moves forward. Its writes end in `PlaceBytes` as well.
 */
#include "free_space.h"

#include <algorithm>

#include "base/error.h"
#include "base/hex.h"

namespace telvo::sample {

void PlaceBytes(RomImage& image, PcOffset offset, ByteSpan bytes) {
    // The whole range is checked before the first write, so a failure leaves the image as it was.
    for (PcOffset at = offset; at < offset + int(bytes.size()); ++at) {
        if (image.Byte(at) != kFreeByte) {
            throw Error(QString("The data for %1 would cover other data at %2.")
                            .arg(PadHex(offset, 6), PadHex(at, 6)));
        }
    }
    image.WriteBytes(offset, bytes);
}

void PlaceStream(RomImage& image, Slot slot, ByteSpan stream) {
    if (int(stream.size()) > slot.Length) {
        throw Error(QString("The block at %1 takes %2 bytes, but the game has only %3 for it.")
                        .arg(PadHex(slot.Offset, 6))
                        .arg(stream.size())
                        .arg(slot.Length));
    }
    PlaceBytes(image, slot.Offset, stream);
}

std::uint16_t Stretch::AddBytes(ByteSpan bytes) {
    const auto in_the_way = [&] {
        return std::ranges::find_if(kept_, [&](const Slot& kept) {
            return next_ < kept.Offset + kept.Length && kept.Offset < next_ + int(bytes.size());
        });
    };
    // The search repeats because a jump may land on another kept piece, and `kept_` is not sorted.
    // With `next_` at 100, 20 bytes and a piece of 8 kept at 110, the data goes to 118.
    for (auto kept = in_the_way(); kept != kept_.end(); kept = in_the_way())
        next_ = kept->Offset + kept->Length;
    const PcOffset offset = next_;
    next_ += int(bytes.size());
    if (next_ > end_) throw Error(QString("The stretch that ends at %1 is full.").arg(PadHex(end_, 6)));
    PlaceBytes(image_, offset, bytes);
    return PcToSnes(offset).Address;
}

std::uint16_t Stretch::KeepBytes(PcOffset offset, ByteSpan bytes) {
    // A place that `Add` has already passed is refused, so pieces must be kept before the cursor
    // gets there.
    if (offset < next_ || offset + int(bytes.size()) > end_) {
        throw Error(QString("%1 lies outside what is left of the stretch.").arg(PadHex(offset, 6)));
    }
    PlaceBytes(image_, offset, bytes);
    kept_.push_back({offset, int(bytes.size())});
    return PcToSnes(offset).Address;
}

}  // namespace telvo::sample
