// Any bytes unpack without a fault, and what unpacks packs again to a stream that unpacks to the same.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "rom/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace telvo;
    const ByteSpan input(data, size);

    const Decompressed unpacked = DecompressBytes(input);
    if (unpacked.StreamSize > std::ssize(input)) std::abort();

    // The input as plain data, and what it unpacked to, must both survive a trip through the packer.
    for (const ByteSpan plain : {input, ByteSpan(unpacked.Data)}) {
        if (std::ssize(plain) > kLargestBlock) continue;
        const Bytes packed = RecompressBytes(plain);
        const Decompressed again = DecompressBytes(packed);
        if (again.StreamSize != std::ssize(packed)) std::abort();
        if (!std::ranges::equal(again.Data, plain)) std::abort();
    }
    return 0;
}
