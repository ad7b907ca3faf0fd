/*
 * Unpacks a stream one command at a time: DecompressBytes reads the header and argument, Run
 * appends the output, and Copy serves the commands that repeat earlier output. Data is handed over
 * only when the end byte is met. Every other way out returns no data and the count of bytes read
 * so far, with IsCut set if the input ran out.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include "rom/codec.h"
#include "rom/codec/commands.h"

namespace telvo {
namespace {

using namespace codec;

/// Copies go byte by byte, so one may read what it has just written.
bool Copy(Bytes& data, int start, int source, bool inverted) {
    // Nothing exists yet at `start` or beyond, so a near copy with distance 0 fails, as does any
    // copy that opens a stream.
    if (source < 0 || source >= start) return false;
    const std::uint8_t mask = inverted ? 0xFF : 0x00;
    const int length = int(data.size()) - start;
    std::uint8_t* const bytes = data.data();
    // The order matters when the stretches overlap: a plain copy of length 4 from distance 1
    // repeats the last byte four times, which a block move would not do.
    for (int i = 0; i < length; ++i) bytes[start + i] = bytes[source + i] ^ mask;
    return true;
}

/// Adds the output of one command to `data`; false if it copies what is not yet written.
bool Run(Kind kind, int length, ByteSpan argument, Bytes& data) {
    const int start = int(data.size());
    // Grows the data first, because Copy takes its length from the new size. Pointers are fetched
    // afterwards, as resizing may move the bytes.
    data.resize(start + length);
    std::uint8_t* const output = data.data() + start;
    switch (kind) {
        case Kind::Literal:
            std::ranges::copy(argument, output);
            break;
        case Kind::ByteFill:
            std::fill_n(output, length, argument[0]);
            break;
        case Kind::WordFill:
            for (int i = 0; i < length; ++i) output[i] = argument[i & 1];
            break;
        case Kind::RisingFill:
            for (int i = 0; i < length; ++i) output[i] = std::uint8_t(argument[0] + i);
            break;
        case Kind::FarCopy:
        case Kind::InvertedFarCopy:
            return Copy(data, start, argument[0] | argument[1] << 8, kind == Kind::InvertedFarCopy);
        case Kind::NearCopy:
        case Kind::InvertedNearCopy:
            return Copy(data, start, start - argument[0], kind == Kind::InvertedNearCopy);
    }
    return true;
}

}  // namespace

Decompressed DecompressBytes(ByteSpan stream) {
    Bytes data;
    int read = 0;
    const auto has = [&](int count) { return std::ssize(stream) - read >= count; };
    while (has(1)) {
        const std::uint8_t header = stream[read++];
        if (header == kEndOfStream) return {std::move(data), read};

        const bool is_long = header >= kLongHeaderMark;
        if (is_long && !has(1)) return {{}, read, true};
        // Header 0xE5 followed by 0x03 is long: its kind is 1, ByteFill, and its length is 1 + (1
        // << 8 | 3) = 260.
        const Kind kind = Kind(is_long ? header >> 2 & 7 : header >> 5);
        const int length = 1 + (is_long ? (header & 3) << 8 | stream[read++] : header & 0x1F);
        const int argument_size = ArgumentSize(kind, length);
        if (!has(argument_size)) return {{}, read, true};
        // Tested before Run, so the output never grows beyond kLargestBlock.
        if (std::ssize(data) + length > kLargestBlock) return {{}, read};
        if (!Run(kind, length, stream.subspan(read, argument_size), data)) return {{}, read};
        read += argument_size;
    }
    return {{}, read, true};
}

}  // namespace telvo
